/*
 * Sets up one category's list on an existing node and enters it in RoomData, where it is found by
 * category. Create binds the column before it is stored in the component; content and visibility
 * calls then go straight to that column.
 */
#include "game/room/room_vertical_item.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/base/guarded.h"
#include "game/base/content_error.h"
#include "game/room/room_data.h"
#include "game/room/room_dolls.h"

namespace orl {

namespace {
constexpr const char* kListLayout = "Prefabs/Room/RoomVerticalItem";
}

RoomVerticalItem& RoomVerticalItem::Create(eng::Node& node, RoomMoveType category) {
  CategoryColumn parts = CategoryColumn::Bind(node, kListLayout);
  RoomVerticalItem& list = *node.AddComponent<RoomVerticalItem>();
  list.category = category;
  list.column_ = std::move(parts);
  // The entry is keyed by category, so a second list made for the same category takes the place of
  // the first.
  RoomData::Instance().RoomVerticalGroup[category] = &list;
  if (category == RoomMoveType::Body) {
    eng::Node* add = node.Find("Viewport/Content/AddBG/Add");
    // A missing node and a node without a Button both end as null here and raise the same error.
    eng::Button* button = add ? add->GetComponent<eng::Button>() : nullptr;
    if (!button) throw ContentError("Prefabs/Room/RoomBodyVerticalItem", "no button \"Viewport/Content/AddBG/Add\"");
    button->onClick.AddListener(Guarded([] { OnAddDoll(); }));
  }
  return list;
}

eng::Node& RoomVerticalItem::CreateTransform() const { return column_.Content(); }

void RoomVerticalItem::SetCanvasActive(bool on) { column_.SetShown(on); }

bool RoomVerticalItem::IsShown() const { return column_.Shown(); }

}  // namespace orl
