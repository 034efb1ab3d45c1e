/*
 * Binds a confirmation whose Yes asks the application to quit, while No and Close share one
 * handler that closes the panel by name. GameRoot's showExitToast is held false from Inited until
 * OnDestroy.
 */
#include "game/core/exit_panel.h"

#include "engine/host/quit.h"
#include "game/core/game_root.h"
#include "game/core/panel_controller.h"

namespace orl {

void ExitPanel::OnInit() {
  layoutPath = "Windows/ExitPanel";
  panelOrder = PanelOrder::CanvasTips;
}

void ExitPanel::Inited() {
  SetLangText("bg/Text", 10089);
  SetLangText("bg/Yes/Text", 10018);
  SetLangText("bg/No/Text", 10019);
  OnClick("bg/Yes", [] { eng::RequestApplicationQuit(); });
  auto dismiss = [] {
    PanelController::Instance().Close(ExitPanel::kTypeName);
    if (GameRoot::_instance) GameRoot::_instance->canExit = false;
  };
  OnClick("bg/No", dismiss);
  OnClick("Close", dismiss);
  if (GameRoot::_instance) GameRoot::_instance->showExitToast = false;
}

void ExitPanel::OnDestroy() {
  // GameRoot clears _instance when it is destroyed, so on scene teardown the root may be gone
  // first.
  if (GameRoot::_instance) GameRoot::_instance->showExitToast = true;
}

}  // namespace orl
