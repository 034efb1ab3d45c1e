#pragma once
// What a tap on a room catalogue button does: a background replaces the
// room's background; a decoration, speech bubble or word-art sticker becomes
// a new movable object on top of the room, at the next cascade position.
#include <cstdint>
#include <string>

#include "game/base/singleton.h"
#include "game/data/shared_types.h"

namespace orl {

class RoomGridItem;
class RoomMoveItem;

class RoomItemMgr : public SingleTon<RoomItemMgr> {
 public:
  void OnClickRoomItem(RoomGridItem& button);

  // A copy of `layout` as the last child of the room's Content, its kind and
  // id set and, unless `doll`, showing the full-size picture of `id`. Null when
  // no room screen is open. Placing it is the caller's (SetOffset or restore).
  static RoomMoveItem* CreateObject(const std::string& layout, RoomMoveType type, int32_t id);
};

}  // namespace orl
