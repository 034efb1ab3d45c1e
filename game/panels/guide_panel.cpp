/*
 * Opens the guide window once another window has closed, and records its end so that it is not
 * opened again. The GuideConfig in the layout runs the steps and calls Finished, which sets the
 * flag that GuideWanted reads.
 */
#include "game/panels/guide_panel.h"

#include "game/core/panel_controller.h"
#include "game/core/required.h"
#include "game/base/guarded.h"
#include "game/data/common_data.h"
#include "game/panels/guide.h"

namespace orl {

void GuidePanel::OnInit() {
  layoutPath = "Windows/GuidePanel";
  panelOrder = PanelOrder::CanvasWindows;
  cacheType = CacheType::RealTime;
}

void GuidePanel::Inited() {
  RequireComponent<GuideConfig>(*panelTransform, "Guide", layoutPath).onFinished =
      WhileAlive(*this, &GuidePanel::Finished);
}

void GuidePanel::Finished() {
  CommonData::Instance().GameData().SetGuideFinished();
  Close();
}

bool GuideWanted() { return !CommonData::Instance().GameData().GuideFinished(); }

eng::Sequence GuideAfter(std::string window) {
  // A named wait: GCC destroys a temporary inside a co_await expression twice.
  eng::Until closed{[&window] { return !PanelController::Instance().IsOpen(window); }};
  co_await std::move(closed);
  // The flag is read after the wait, so a guide finished in the meantime is not opened again.
  if (GuideWanted()) PanelController::Instance().Open<GuidePanel>({});
}

}  // namespace orl
