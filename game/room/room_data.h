#pragma once
// The room screen's registries. The room panel fills the room table when it is
// created and discards the whole instance when it is destroyed.
#include "game/core/singleton.h"
#include "game/data/records.h"
#include "game/data/shared_types.h"
#include "game/data/table_map.h"

namespace orl {

class RoomData : public SingleTon<RoomData> {
 public:
  TableMap<int, RoomJsonObject> RoomTableData{"Table/deploy_room"};
  RoomMoveType currentOpenGroup = RoomMoveType::Body;
};

}  // namespace orl
