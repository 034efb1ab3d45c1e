#pragma once
// A full-screen picture with a progress bar, shown while a heavy screen is built.
#include "game/core/panel_base.h"

namespace eng {
class Slider;
}

namespace orl {

class LoadingPanel : public PanelBase {
  ORL_PANEL(LoadingPanel)
 public:
  eng::Handle<eng::Slider> loadingBar;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelArgs& para) override;
};

}  // namespace orl
