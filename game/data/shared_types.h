#pragma once
// Enumerations shared by the catalogue, the rooms, the suits and the dice board.
// Tables store them as their integer values, so the values are part of the data format.
#include <cstdint>
#include <string_view>

namespace orl {

// Body and clothing categories of the dress catalogue.
enum class BigEquipType : int32_t {
  Body = 1,
  FrontHair = 2,
  BackHair = 3,
  Eye = 4,
  Brow = 5,
  Mouth = 6,
  Waistcoat = 7,
  Coat = 8,
  Trosers = 9,
  Skirt = 10,
  Dress = 11,
  Sock = 12,
  Shoes = 13,
  FaceDress = 14,
  HeadDress = 15,
  Package = 16,
  Wing = 17,
  Neck = 18,
};
inline constexpr int kBigEquipTypeCount = 18;

// Kinds of objects placed in a room.
enum class RoomMoveType : int32_t {
  Body = 1,      // a saved doll
  Bg = 2,        // the background
  Decorate = 3,  // a decoration picture
  Chat = 4,      // a speech bubble with editable text
  Word = 5,      // a word-art sticker
};
inline constexpr int kRoomMoveTypeCount = 5;

// What a suit-book row groups: a plain suit entry, dress items or room objects.
enum class SuitType : int32_t {
  Suit = 0,
  Dress = 1,
  Room = 2,
};

// Frame animation of a dress item.
enum class AnimType : int32_t {
  None = 0,
  Restar = 1,  // restart from the first frame
  Yoyo = 2,    // forth and back
};

// Why the dress screen was opened.
enum class DressOpenType : int32_t {
  Create = 0,
  Edit = 1,
  Suit = 2,
};

// The screen the dice board returns to.
enum class ToDiceWay : int32_t {
  Room = 0,
  Dress = 1,
};

// Kinds of dice board cells.
enum class GridInstanceType : int32_t {
  Start = 0,
  Gold = 1,
  GoldMore = 2,
  DressItem = 3,
  Neck = 4,
  Coast = 5,  // the coat cell; the member name is stored in daily counter keys
  DressSuit = 6,
  Appoint = 7,
  Shoes = 8,
};

// The member name of a cell kind ("Gold", "Coast", ...), used verbatim in persisted
// counter keys; empty for a value outside the enumeration.
constexpr std::string_view GridInstanceTypeName(GridInstanceType type) {
  switch (type) {
    case GridInstanceType::Start: return "Start";
    case GridInstanceType::Gold: return "Gold";
    case GridInstanceType::GoldMore: return "GoldMore";
    case GridInstanceType::DressItem: return "DressItem";
    case GridInstanceType::Neck: return "Neck";
    case GridInstanceType::Coast: return "Coast";
    case GridInstanceType::DressSuit: return "DressSuit";
    case GridInstanceType::Appoint: return "Appoint";
    case GridInstanceType::Shoes: return "Shoes";
  }
  return {};
}

}  // namespace orl
