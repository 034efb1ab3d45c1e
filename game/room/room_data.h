#pragma once
// The room screen's registries: the room table, the category lists and tabs,
// every item button and the category whose list is shown. The room panel
// fills the room table when it is created and discards the whole instance
// when it is destroyed, so every opening starts empty with the Body tab open.
// Entries are weak handles: a lookup of a destroyed list or button is null.
#include <cstdint>
#include <map>

#include "engine/scene/object.h"
#include "game/base/singleton.h"
#include "game/data/records.h"
#include "game/data/shared_types.h"
#include "game/data/table_map.h"

namespace orl {

class RoomVerticalItem;
class RoomHorizontalItem;
class RoomGridItem;

class RoomData : public SingleTon<RoomData> {
 public:
  // Emptied when the scene reloads.
  static constexpr SingletonLife kLife = SingletonLife::Scene;

  TableMap<int, RoomJsonObject> RoomTableData{"Table/deploy_room"};
  std::map<RoomMoveType, eng::Handle<RoomVerticalItem>> RoomVerticalGroup;
  std::map<RoomMoveType, eng::Handle<RoomHorizontalItem>> RoomHorizontal;
  RoomMoveType currentOpenGroup = RoomMoveType::Body;
  std::map<int32_t, eng::Handle<RoomGridItem>> RoomAllGridItem;

  // Null when there is none (or it is gone).
  RoomVerticalItem* List(RoomMoveType category) const;
  RoomHorizontalItem* Tab(RoomMoveType category) const;
  RoomGridItem* GridItem(int32_t id) const;
};

}  // namespace orl
