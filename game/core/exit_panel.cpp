#include "game/core/exit_panel.h"

#include "game/core/game_lanuch.h"
#include "game/core/panel_controller.h"
#include "game/platform/application.h"

namespace orl {

void ExitPanel::OnInit() {
  layoutPath = "Windows/ExitPanel";
  panelOrder = PanelOrder::CanvasTips;
}

void ExitPanel::Inited() {
  SetLangText("bg/Text", 10089);
  SetLangText("bg/Yes/Text", 10018);
  SetLangText("bg/No/Text", 10019);
  OnClick("bg/Yes", [] { QuitApplication(); });
  auto dismiss = [] {
    PanelController::Instance().Close(ExitPanel::kTypeName);
    if (GameLanuch::_instance) GameLanuch::_instance->canExit = false;
  };
  OnClick("bg/No", dismiss);
  OnClick("Close", dismiss);
  if (GameLanuch::_instance) GameLanuch::_instance->showExitToast = false;
}

void ExitPanel::OnDestroy() {
  if (GameLanuch::_instance) GameLanuch::_instance->showExitToast = true;
}

}  // namespace orl
