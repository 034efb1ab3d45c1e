#pragma once
// The tutorial guide: the screen is dimmed except for a hole around one
// control, an animated finger points at it and a dialog box explains the
// step; a tap on the control (through the hole) does what it always does and
// advances the guide. A skip button shows a few seconds after each step.
//
// `Guide` sits on the mask node (an eng::FocusMask) and puts the hole around
// a target; `GuideConfig`, made by it on the same node, runs the steps of the
// step table. Each step names its text, its dialog placement, its target (a
// path from "CanvasRoot"; none: the dialog box itself) and the hole's shape.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/focus_mask.h"
#include "game/data/records.h"

namespace eng {
class Button;
class Canvas;
class Text;
}  // namespace eng

namespace orl {

class Guide : public eng::Component {
 public:
  using Shape = eng::FocusMask::Shape;

  // The canvas above the guide, and the mask that draws the hole.
  eng::Handle<eng::Canvas> Canvas;
  eng::Handle<eng::FocusMask> Mask;

  // Puts the hole around `target` (which must carry a button); a tap on it
  // reaches it and then runs `onPass`.
  void FocusOn(eng::Node& target, Shape shape, std::function<void()> onPass);
  // No hole, and no target.
  void FillScreen();
  // A tap has reached the target: the target is cleared and on-pass runs.
  void PassEvent();

  eng::Node* target() const { return target_.Get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  void Unhook();

  eng::Handle<eng::Node> target_;
  eng::Handle<eng::Button> targetButton_;
  int listener_ = -1;
  std::function<void()> onPass_;
};

class GuideConfig : public eng::Component {
 public:
  static constexpr const char* kTable = "Table/guide";
  static constexpr float kStartDelay = 0.1f;
  static constexpr float kSkipAfter = 3.0f;
  static constexpr float kFingerTime = 0.75f;
  static constexpr float kFingerReach = 65.0f;  // layout units the finger travels to its target

  // Step -> its record.
  std::map<int, GuideForm> guideDic;
  eng::Handle<eng::Node> dialogBg;
  eng::Handle<eng::Text> dialogText;
  eng::Handle<eng::Node> finger;
  eng::Handle<eng::Node> jump;
  // The step shown (0 before the first); seconds since it was shown.
  int step = 0;
  float skipTimer = 0;
  // The guide's end, finished or skipped (the opener closes it); without one
  // the guide's node is destroyed.
  std::function<void()> onFinished;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Shows the next step, or finishes after the last.
  void NextStep();
  void Finish();

 private:
  void PlaceDialog(const GuideForm& form, eng::Node* target);
  void PointFinger(eng::Node& target);

  bool finished_ = false;
};

}  // namespace orl
