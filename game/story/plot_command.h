#pragma once
// One chapter being played. PlotCommand is the cursor over its lines;
// PlotItem is the line on screen: a line box (a copy of the layout
// "Plot/Items/DiaLogItem" under the chapter's content node) on the player's
// side or the other speaker's, with the speaker's name and portrait, its text
// revealed letter by letter. A tap on the box shows the whole text; the
// continue button, or one second after the reveal in auto-play, moves on.
//
// Everything a line starts (its reveal, its auto-play wait) belongs to its
// box and ends with it, and acts only while its line is the one on screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/time/sequence.h"
#include "engine/tween/tween_handle.h"
#include "game/data/records.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace orl {

class PlotItem;

class PlotCommand : public std::enable_shared_from_this<PlotCommand> {
 public:
  // Seconds of reveal per character.
  static constexpr float kSecondsPerCharacter = 0.1f;
  // Auto-play's wait after a line is revealed.
  static constexpr float kAutoWaitSeconds = 1.0f;

  PlotCommand(std::vector<PlotJsonItem> lines, eng::Node& content, std::function<void()> callBack);
  // Starts the chapter: its first line under the content node; a chapter
  // without lines runs the end action at once.
  void Begin();

  std::vector<PlotJsonItem> List_PlotJsonItem;
  int dialogLength = 0;
  // The line on screen; -1 before the first.
  int currentIndex = -1;
  eng::Handle<eng::Node> Content;
  // Runs after the last line.
  std::function<void()> CallBack;
  // Hears of every line shown (the history).
  std::function<void(const PlotJsonItem&)> onLineShown;

  // The line on screen, or null.
  PlotItem* current() const { return current_.Get(); }
  bool atLastLine() const { return currentIndex >= dialogLength - 1; }

  // From line `from`, still on screen: the next line, or after the last the end action.
  void Continue(int from);
  // Skips to the last line and shows it whole; there it stops, for the player
  // to read and close.
  void JumpToEnd();

 private:
  // Shows line currentIndex + 1, then removes the box of the line before.
  void ShowNext();

  eng::Handle<PlotItem> current_;
};

class PlotItem : public eng::Component {
 public:
  int index() const { return index_; }
  bool revealing() const { return revealTween_.IsPlaying(); }
  // Reveal seconds of this line.
  float appearTime() const { return appearTime_; }
  // The side panel in use, its text and its continue button.
  eng::Node* character() const { return character_.Get(); }
  eng::Text* dialogTxt() const { return dialogTxt_.Get(); }
  eng::Node* continueBtn() const { return continueBtn_.Get(); }
  bool autoWaiting() const { return autoWait_.IsRunning(); }

  // A tap on the box: a running reveal jumps to its end.
  void OnTapText();
  // The continue button (or the end of the auto-play wait).
  void OnContinue();
  // IsAuto was set: switched on while this line waits revealed, it moves on at once.
  void OnAutoChanged();

 private:
  friend class PlotCommand;
  void ShowLine(const PlotCommand& command, eng::Node& side, const PlotCharacter& speaker, const std::string& name,
                const std::string& text);
  void OnRevealDone();
  eng::Sequence AutoNextDialog(float seconds);

  std::weak_ptr<PlotCommand> plotCommand_;
  int index_ = -1;
  bool moved_ = false;
  float appearTime_ = 0;
  eng::Handle<eng::Node> character_;
  eng::Handle<eng::Node> continueBtn_;
  eng::Handle<eng::Text> dialogTxt_;
  eng::TweenHandle revealTween_;
  eng::SequenceHandle autoWait_;
};

}  // namespace orl
