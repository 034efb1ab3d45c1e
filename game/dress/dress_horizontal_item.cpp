#include "game/dress/dress_horizontal_item.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/guarded.h"
#include "game/core/loader.h"
#include "game/data/common_data.h"
#include "game/dress/color_panel.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_panel.h"
#include "game/dress/dress_vertical_item.h"

namespace orl {

namespace {
constexpr float kSelectedIconX = -12.0f;
constexpr float kIconX = 6.5f;
constexpr float kHairDollX = -180.0f;
constexpr float kDollX = -100.0f;

eng::Image* ImageAt(eng::Node& node, const char* path) {
  eng::Node* child = node.Find(path);
  return child ? child->GetComponent<eng::Image>() : nullptr;
}

void SetAlpha(eng::Image* image, float alpha) {
  if (image) image->color = eng::Color{1, 1, 1, alpha};
}
}  // namespace

DressHorizontalItem& DressHorizontalItem::Create(eng::Node& node, BigEquipType category) {
  DressHorizontalItem& tab = *node.AddComponent<DressHorizontalItem>();
  tab.category = category;
  DressData::Instance().DressHorizontal[category] = &tab;
  if (auto* button = node.GetComponent<eng::Button>()) {
    button->onClick.AddListener(Guarded([self = eng::Handle<DressHorizontalItem>(&tab)] {
      if (self) self->OnClickTab();
    }));
  }
  tab.background_ = node.GetComponent<eng::Image>();
  tab.icon_ = ImageAt(node, "Image");
  tab.select_ = ImageAt(node, "select");
  if (eng::Image* icon = tab.icon_.Get()) {
    const auto& path = CommonData::Instance().DressPath[static_cast<int>(category)];
    icon->sprite = LoaderManager::Instance().loader().GetSpriteFromAB("dresscommon", path.picName);
  }
  return tab;
}

void DressHorizontalItem::SetBGActive(bool on) {
  SetAlpha(background_.Get(), on ? 0.0f : 1.0f);
  SetAlpha(select_.Get(), on ? 1.0f : 0.0f);
  if (eng::Image* image = icon_.Get()) image->node().rect().SetLocalPosition({on ? kSelectedIconX : kIconX, 0, 0});
}

void DressHorizontalItem::OnClickTab() {
  DressData& data = DressData::Instance();
  if (DressVerticalItem* open = data.Column(data.currentOpenGroup)) open->SetCanvasActive(false);
  if (DressHorizontalItem* openTab = data.Tab(data.currentOpenGroup)) openTab->SetBGActive(false);
  data.currentOpenGroup = category;
  if (DressVerticalItem* column = data.Column(category)) column->SetCanvasActive(true);
  SetBGActive(true);

  DressPanel* panel = DressPanel::Instance();
  if (category == BigEquipType::FrontHair || category == BigEquipType::BackHair) {
    if (ColorPanel* colors = ColorPanel::instance()) colors->Show(true);
    if (panel) panel->SetPlayerPosAni(kHairDollX);
  } else {
    if (panel) panel->SetPlayerPosAni(kDollX);
    if (ColorPanel* colors = ColorPanel::instance()) colors->Show(false);
  }
}

}  // namespace orl
