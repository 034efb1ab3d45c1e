#pragma once
// The save-file records: a saved doll and the decorated room with its placed
// objects. Each file holds one record as an MS-NRBF stream, laid out exactly as
// the .NET BinaryFormatter writes these classes (layout in local_data.cpp).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/shared_types.h"

namespace orl {

// The code module named in every save file's library record.
inline constexpr std::string_view kLocalDataLibrary =
    "Orlaine, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

struct LocalData {
  std::int32_t SaveNameID = 0;  // the number in the file name

  bool operator==(const LocalData&) const = default;
};

// One saved doll.
struct LocalRoleData : LocalData {
  std::int32_t BodyColor = 0;            // skin colour id
  std::optional<std::string> HairColor;  // RRGGBB; none when never set (a null in the file)
  std::string NickName;
  std::vector<std::int32_t> roleData;  // worn item ids, in layer order

  std::vector<std::int32_t>& RoleDataIDList() { return roleData; }
  const std::vector<std::int32_t>& RoleDataIDList() const { return roleData; }

  bool operator==(const LocalRoleData&) const = default;
};

// One object placed in the room.
struct LocalRoomDataItem : LocalData {
  float posX = 0;
  float posY = 0;
  RoomMoveType type = RoomMoveType::Decorate;
  std::int32_t ID = 0;  // room object id; 0 for a doll
  std::string Text;     // bubble text of a Chat object

  bool operator==(const LocalRoomDataItem&) const = default;
};

// The decorated room.
struct LocalRoomData : LocalData {
  std::int32_t BGID = 0;
  std::vector<LocalRoomDataItem> localRoomDataItems;  // back to front

  bool operator==(const LocalRoomData&) const = default;
};

// The record as a complete NRBF stream.
std::string SerializeLocalData(const LocalRoleData& record);
std::string SerializeLocalData(const LocalRoomData& record);
std::string SerializeLocalData(const LocalRoomDataItem& record);

// The record a stream holds, or none when the bytes are damaged, not a stream, or a
// stream of another record type. A room object of a kind outside Body..Word is
// skipped (a later version's kind), the rest of the room read. Safe on any input.
template <typename T>
std::optional<T> DeserializeLocalData(std::string_view bytes);

template <>
std::optional<LocalRoleData> DeserializeLocalData<LocalRoleData>(std::string_view bytes);
template <>
std::optional<LocalRoomData> DeserializeLocalData<LocalRoomData>(std::string_view bytes);
template <>
std::optional<LocalRoomDataItem> DeserializeLocalData<LocalRoomDataItem>(std::string_view bytes);

}  // namespace orl
