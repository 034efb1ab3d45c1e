#include "game/room/room_vertical_item.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/core/guarded.h"
#include "game/data/content_error.h"
#include "game/room/room_data.h"
#include "game/room/room_dolls.h"

namespace orl {

namespace {
constexpr const char* kListLayout = "Prefabs/Room/RoomVerticalItem";
}

RoomVerticalItem& RoomVerticalItem::Create(eng::Node& node, RoomMoveType category) {
  eng::Node* content = node.Find("Viewport/Content");
  if (!content) throw ContentError(kListLayout, "no child \"Viewport/Content\"");
  RoomVerticalItem& list = *node.AddComponent<RoomVerticalItem>();
  list.category = category;
  list.createTransform_ = content;
  list.group_ = node.GetComponent<eng::CanvasGroup>();
  if (!list.group_) list.group_ = node.AddComponent<eng::CanvasGroup>();
  RoomData::Instance().RoomVerticalGroup[category] = &list;
  if (category == RoomMoveType::Body) {
    eng::Node* add = node.Find("Viewport/Content/AddBG/Add");
    eng::Button* button = add ? add->GetComponent<eng::Button>() : nullptr;
    if (!button) throw ContentError("Prefabs/Room/RoomBodyVerticalItem", "no button \"Viewport/Content/AddBG/Add\"");
    button->onClick.AddListener(Guarded([] { OnAddDoll(); }));
  }
  return list;
}

eng::Node& RoomVerticalItem::CreateTransform() const {
  if (!createTransform_) throw ContentError(kListLayout, "the list's content is gone");
  return *createTransform_;
}

void RoomVerticalItem::SetCanvasActive(bool on) {
  if (eng::CanvasGroup* group = group_.Get()) eng::SetVisible(*group, on);
}

bool RoomVerticalItem::IsShown() const {
  const eng::CanvasGroup* group = group_.Get();
  return group && group->alpha > 0 && group->blocksRaycasts;
}

}  // namespace orl
