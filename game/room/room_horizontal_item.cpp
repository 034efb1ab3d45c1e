#include "game/room/room_horizontal_item.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/guarded.h"
#include "game/core/loader.h"
#include "game/data/common_data.h"
#include "game/room/room_data.h"
#include "game/room/room_vertical_item.h"

namespace orl {

namespace {
constexpr const char* kCommonArchive = "roomcommon";
constexpr float kSelectedIconX = -12.0f;
constexpr float kIconX = 6.5f;

eng::Image* ImageAt(eng::Node& node, const char* path) {
  eng::Node* child = node.Find(path);
  return child ? child->GetComponent<eng::Image>() : nullptr;
}

void SetAlpha(eng::Image* image, float alpha) {
  if (image) image->color = eng::Color{1, 1, 1, alpha};
}
}  // namespace

RoomHorizontalItem& RoomHorizontalItem::Create(eng::Node& node, RoomMoveType category) {
  RoomHorizontalItem& tab = *node.AddComponent<RoomHorizontalItem>();
  tab.category = category;
  RoomData::Instance().RoomHorizontal[category] = &tab;
  if (auto* button = node.GetComponent<eng::Button>()) {
    button->onClick.AddListener(Guarded([self = eng::Handle<RoomHorizontalItem>(&tab)] {
      if (self) self->OnClickTab();
    }));
  }
  tab.background_ = node.GetComponent<eng::Image>();
  tab.icon_ = ImageAt(node, "Image");
  tab.select_ = ImageAt(node, "select");
  if (eng::Image* icon = tab.icon_.Get()) {
    const auto& path = CommonData::Instance().RoomPath[static_cast<int>(category)];
    icon->sprite = LoaderManager::Instance().loader().GetSpriteFromAB(kCommonArchive, path.picName);
  }
  return tab;
}

void RoomHorizontalItem::SetActive(bool on) {
  SetAlpha(background_.Get(), on ? 0.0f : 1.0f);
  SetAlpha(select_.Get(), on ? 1.0f : 0.0f);
  if (eng::Image* image = icon_.Get()) image->node().rect().SetLocalPosition({on ? kSelectedIconX : kIconX, 0, 0});
}

void RoomHorizontalItem::OnClickTab() {
  RoomData& data = RoomData::Instance();
  if (RoomVerticalItem* open = data.List(data.currentOpenGroup)) open->SetCanvasActive(false);
  if (RoomHorizontalItem* openTab = data.Tab(data.currentOpenGroup)) openTab->SetActive(false);
  data.currentOpenGroup = category;
  if (RoomVerticalItem* list = data.List(category)) list->SetCanvasActive(true);
  SetActive(true);
}

}  // namespace orl
