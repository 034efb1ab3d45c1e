#pragma once
// The page opened by the consent block's privacy-policy link; its layout
// carries the privacy policy.
#include "game/core/panel_base.h"

namespace orl {

class UserPanel : public PanelBase {
  ORL_PANEL(UserPanel)
 public:
  void OnInit() override { layoutPath = "Panel/UserPanel"; }
  void Inited() override { OnClick("Close", [this] { Close(); }); }
};

}  // namespace orl
