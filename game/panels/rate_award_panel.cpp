#include "game/panels/rate_award_panel.h"

#include <string>
#include <vector>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/loader.h"
#include "game/data/common_data.h"
#include "game/data/language_manager.h"
#include "game/data/suit_items.h"
#include "game/dress/dress_panel.h"

namespace orl {

namespace {
constexpr int kCollectText = 10066;
constexpr int kTitleText = 12401;
constexpr int kGiftText = 12402;
constexpr int kShownItems = 3;
constexpr float kRaysTurn = 24.0f;  // seconds per turn
}  // namespace

void RateAwardPanel::OnInit() {
  panelOrder = PanelOrder::CanvasTips;
  layoutPath = "Windows/RateAwardPanel";
  cacheType = CacheType::RealTime;
}

void RateAwardPanel::Inited() {
  OnClick("YesButton", [this] { Close(); });
  SetLangText("YesButton/Text", kCollectText);
  SetLangText("Title/Text", kTitleText);
  // The rays behind the gift turn slowly.
  eng::DORotateZ(Child("Rays"), -360.0f, kRaysTurn, eng::RotateMode::FastBeyond360)
      .SetEase(eng::Ease::Linear)
      .SetLoops(-1, eng::LoopType::Restart);
  // The reward: its name and the thumbnails of its first items.
  auto& data = CommonData::Instance();
  const int reward = data.GlobalInt(kRateReward);
  Child<eng::Text>("Gift").text = Lang(kGiftText, Lang(data.SuitTable.at(reward).namelang));
  const std::vector<int32_t> items = SuitItems(data, {reward});
  for (int slot = 1; slot <= kShownItems; ++slot) {
    eng::Node& frame = Child("Items/" + std::to_string(slot));
    const bool used = slot <= static_cast<int>(items.size());
    frame.SetActive(used);
    if (!used) continue;
    const auto& row = data.DressTableData.at(items[static_cast<size_t>(slot - 1)]);
    Child<eng::Image>("Items/" + std::to_string(slot) + "/Image").sprite =
        LoaderManager::Instance().loader().GetSpriteFromAB(data.DressPath[static_cast<int>(row.BigEquipTypeID)].picName,
                                                           std::to_string(row.ID));
  }
}

void RateAwardPanel::OnShow(const PanelArgs&) {
  // Once per window, that is once per qualifying return from the store.
  if (granted_) return;
  granted_ = true;
  auto& data = CommonData::Instance();
  const int reward = data.GlobalInt(kRateReward);
  data.GameData().SetDressSuit(reward);
  // An open dress screen lists the new items at once; later ones read the owned suits.
  DressPanel::RevealItems(SuitItems(data, {reward}));
}

}  // namespace orl
