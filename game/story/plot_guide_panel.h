#pragma once
// The story panel: plays chapter 1 line by line over the title screen, with
// auto-play, skip (to the last line, which waits for the player) and a log of
// the lines read so far. The end of the chapter, or its close button, returns
// to the title screen.
#include <memory>

#include "engine/time/sequence.h"
#include "game/core/panel_base.h"
#include "game/data/records.h"

namespace eng {
struct LayoutTemplate;
}

namespace orl {

class PlotCommand;

class PlotGuidePanel : public PanelBase {
  ORL_PANEL(PlotGuidePanel)
 public:
  // The chapter the panel plays.
  static constexpr int kChapter = 1;

  PlotGuidePanel();
  ~PlotGuidePanel() override;

  // The chapter's row (its name heads the panel).
  PlotLevelData levelData;

  // The chapter being played, once the panel is shown.
  PlotCommand* command() const { return command_.get(); }

  void ToggleAuto();
  void Jump();
  void OpenHistory();
  void CloseHistory();
  bool historyOpen() const;

  void OnInit() override;
  void Inited() override;
  void OnShowed() override;
  void OnClosed() override;
  void Update() override;

 private:
  void AddHistory(const PlotJsonItem& line);
  void ShowAutoMark();
  eng::Sequence ScrollHistoryToEnd();

  std::shared_ptr<PlotCommand> command_;
  std::shared_ptr<const eng::LayoutTemplate> historyItem_;
  eng::Handle<eng::Node> history_;
  bool started_ = false;
};

// Opens the story panel (the title screen stays under it).
void OpenStory();

}  // namespace orl
