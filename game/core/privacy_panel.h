#pragma once
// The page opened by the consent block's user-agreement link; its layout
// carries the user agreement.
#include "game/core/panel_base.h"

namespace orl {

class PrivacyPanel : public PanelBase {
  ORL_PANEL(PrivacyPanel)
 public:
  void OnInit() override { layoutPath = "Panel/PrivacyPanel"; }
  void Inited() override { OnClick("Close", [this] { Close(); }); }
};

}  // namespace orl
