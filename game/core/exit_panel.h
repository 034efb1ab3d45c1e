#pragma once
// The exit confirmation opened by the second back-key press.
#include "game/core/panel_base.h"

namespace orl {

class ExitPanel : public PanelBase {
  ORL_PANEL(ExitPanel)
 public:
  void OnInit() override;
  void Inited() override;
  void OnDestroy() override;
};

}  // namespace orl
