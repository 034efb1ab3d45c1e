/*
 * Turns a grid of age buttons into one chosen age group that is stored and reported. OnInit sets
 * the layout path that Inited names in its errors; Inited binds the clicks, Pick writes ageType
 * and Confirm reads it. One number links the parts: button i, items_[i], the AgeType of value i
 * and kAgeNames[i] mean the same age, so the layout, the enum and the name list must change
 * together.
 */
#include "game/panels/age_panel.h"

#include <array>

#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/base/content_error.h"
#include "game/base/instance_slot.h"
#include "game/data/common_data.h"
#include "game/data/const_class.h"
#include "game/data/prefs_data.h"
#include "game/services/analytics.h"

namespace orl {

namespace {
constexpr int kTitleText = 10080;
constexpr int kConfirmText = 10081;
constexpr int kHintText = 12300;
constexpr const char* kAgeEvent = "Orlaine_Age";

// Indexed by the AgeType value, so the order must follow the enum. The text after the first "e"
// ends up in the saved progress and in analytics.
constexpr std::array<std::string_view, kAgeTypeCount> kAgeNames = {
    "Age0_7", "Age8",  "Age9",  "Age10", "Age11", "Age12", "Age13",    "Age14",
    "Age15",  "Age16", "Age17", "Age18", "Age19", "Age20", "Age21_30", "Age30_100"};
}  // namespace

std::string_view AgeTypeName(AgeType type) {
  const auto i = static_cast<int32_t>(type);
  return i >= 0 && i < kAgeTypeCount ? kAgeNames[static_cast<size_t>(i)] : std::string_view("None_0");
}

// In "Age21_30" the first "e" is at index 2, which leaves "21_30". None_0 would give "_0", but
// Confirm returns before asking for it.
std::string AgeGroupOf(AgeType type) {
  const std::string_view name = AgeTypeName(type);
  const size_t e = name.find('e');
  return std::string(e == std::string_view::npos ? name : name.substr(e + 1));
}

AgePanel* AgePanel::Instance() { return InstanceSlot<AgePanel>::Get(); }

void AgePanel::OnInit() {
  InstanceSlot<AgePanel>::Set(this);
  layoutPath = "AgePanel";
  panelOrder = PanelOrder::CanvasWindows;
  cacheType = CacheType::RealTime;
}

void AgePanel::Inited() {
  // 1. The buttons, in age order.
  auto* array = panelTransform->GetComponent<ButtonArray>();
  if (!array) throw ContentError(layoutPath, "no ButtonArray on the layout root");
  // Checked before the loop below, which indexes btnArray up to kAgeTypeCount - 1 with no bounds
  // test of its own.
  if (array->btnArray.size() != kAgeTypeCount)
    throw ContentError(layoutPath, "ButtonArray holds " + std::to_string(array->btnArray.size()) + " buttons, not " +
                                       std::to_string(kAgeTypeCount));
  // 2. Confirming waits for an age.
  enterGameBtn_ = &Child<eng::Button>("EnterGameBtn");
  enterGameBtn_->interactable = false;
  mask_ = &Child("EnterGameBtn/mask");
  // 3. Texts.
  SetLangText("BG/title/Text", kTitleText);
  SetLangText("EnterGameBtn/Text", kConfirmText);
  SetLangText("BG/Hint", kHintText);
  // 4. One item per button: its number picture, its highlight, its click.
  for (int i = 0; i < kAgeTypeCount; ++i) {
    eng::Button* button = array->btnArray[static_cast<size_t>(i)].Get();
    if (!button) throw ContentError(layoutPath, "age button " + std::to_string(i) + " has no Button");
    eng::Node& node = button->node();
    const std::string where = layoutPath + "/" + node.name();
    // The picture is chosen by the button node's name, so renaming a node in the layout changes
    // what it loads.
    RequireComponent<eng::Image>(node, "age", where).sprite = eng::Resources::LoadPicture("Num/" + node.name());
    eng::Node& highlight = RequireChild(node, "Image", where);
    items_.push_back(AgeItem{&highlight, static_cast<AgeType>(i)});
    selectImgList_.emplace_back(&highlight);
    OnClick(*button, [this, i] { Pick(i); });
  }
  // 5. Confirming.
  OnClick("EnterGameBtn", &AgePanel::Confirm);
}

void AgePanel::Pick(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  // All highlights go off first, so changing from one age to another leaves only the new one lit.
  for (auto& image : selectImgList_)
    if (image) image->SetActive(false);
  const AgeItem& item = items_[static_cast<size_t>(index)];
  if (item.selectedImage) item.selectedImage->SetActive(true);
  if (enterGameBtn_) enterGameBtn_->interactable = true;
  ageType = item.type;
  if (mask_) mask_->SetActive(false);
}

void AgePanel::Confirm() {
  if (ageType == AgeType::None_0) return;
  const std::string group = AgeGroupOf(ageType);
  // The callback and the group are held in locals before Close, so nothing after it reads a member
  // of the panel. The callback runs last, when the answer is already recorded and reported.
  std::function<void()> next = std::move(onConfirmed);
  PrefsData::Instance().SetInt(ConstClass::Age, 1);
  Close();
  auto& progress = CommonData::Instance().GameData();
  progress.SetIsFirstOpenSelectAge(false);
  // Kept as well, so the answer is not only in the analytics report.
  progress.SetAgeGroup(group);
  TrackEvent(kAgeEvent, {{kAgeEvent, group}});
  if (next) next();
}

}  // namespace orl
