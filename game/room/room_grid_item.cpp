/*
 * Turns a row of the room table into a catalogue button. Create stores the row, registers the
 * button, connects the tap and loads the thumbnail from the category's archive; a tap is handed to
 * RoomItemMgr, which decides by the stored row.
 */
#include "game/room/room_grid_item.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/base/guarded.h"
#include "game/core/loader.h"
#include "game/data/common_data.h"
#include "game/room/room_data.h"
#include "game/room/room_item_mgr.h"

namespace orl {

RoomGridItem& RoomGridItem::Create(eng::Node& node, const RoomJsonObject& row) {
  RoomGridItem& item = *node.AddComponent<RoomGridItem>();
  item.m_table = row;
  // A second button for the same id would take the first one's place in the registry.
  RoomData::Instance().RoomAllGridItem[row.ID] = &item;
  if (auto* button = node.GetComponent<eng::Button>()) {
    button->onClick.AddListener(WhileAlive(item, &RoomGridItem::OnClickItem));
  }
  if (eng::Node* show = node.Find("showImage")) {
    if (auto* image = show->GetComponent<eng::Image>()) {
      const auto& path = CommonData::Instance().RoomPath[static_cast<int>(row.categoryId)];
      image->sprite = LoaderManager::Instance().loader().GetSpriteFromAB(path.picName, std::to_string(row.ID));
    }
  }
  // Lock takes the visibility, so a row with isShow true calls Lock(false) and starts hidden.
  item.Lock(!row.isShow);
  return item;
}

void RoomGridItem::Lock(bool visible) { node().SetActive(visible); }

bool RoomGridItem::IsListed() const { return node().activeSelf(); }

void RoomGridItem::OnClickItem() { RoomItemMgr::Instance().OnClickRoomItem(*this); }

}  // namespace orl
