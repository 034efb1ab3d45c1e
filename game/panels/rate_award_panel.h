#pragma once
// The thank-you window after a store visit: grants the rating reward suit.
#include "game/core/panel_base.h"

namespace orl {

class RateAwardPanel : public PanelBase {
  ORL_PANEL(RateAwardPanel)
 public:
  void OnInit() override;
  void Inited() override;
};

}  // namespace orl
