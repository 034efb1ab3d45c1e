#pragma once
// The thank-you window after a store visit from the rating prompt: grants the
// rating reward suit ("Raterewards") once, when it shows, and shows what it is.
#include "game/core/panel_base.h"

namespace orl {

class RateAwardPanel : public PanelBase {
  ORL_PANEL(RateAwardPanel)
 public:
  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelArgs& para) override;

  bool granted() const { return granted_; }

 private:
  bool granted_ = false;
};

}  // namespace orl
