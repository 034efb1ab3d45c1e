#include "game/panels/rate_award_panel.h"

#include "game/data/common_data.h"

namespace orl {

void RateAwardPanel::OnInit() {
  panelOrder = PanelOrder::CanvasTips;
  layoutPath = "Windows/RateAwardPanel";
  // Granted once per created window, that is once per qualifying return.
  CommonData::Instance().GameData().SetDressSuit(CommonData::Instance().GlobalInt("Raterewards"));
}

void RateAwardPanel::Inited() {
  OnClick("YesButton", [this] { Close(); });
  SetLangText("YesButton/Text", 10066);
}

}  // namespace orl
