/*
 * Pins down the bytes in which dolls and rooms are saved, the record format of .NET binary
 * serialization (NRBF). Two small samples are paired with byte strings put together by hand, and
 * writer and reader are compared with them separately, so a mistake shared by both cannot pass
 * unnoticed. Later tests cut, patch or flip those bytes to see what the reader refuses, and use
 * nrbf::Writer to build other encodings it has to accept. A stream that cannot be read gives an
 * empty optional.
 */
#include <gtest/gtest.h>

#include "game/data/local_data.h"
#include "game/data/nrbf/writer.h"
#include "tests/game/data/nrbf_test_bytes.h"

namespace orl {
namespace {

using nrbf::testing::Hex;
using nrbf::testing::I32;
using nrbf::testing::kHeader;
using nrbf::testing::Str;

// Record type 0C declares a library: id 2 as a little-endian Int32, then the name with its length
// in front. 3E is 62, the length of the library name, so a change to kLocalDataLibrary has to be
// followed here.
const std::string kLibraryRecord = Hex("0C 02000000 3E") + std::string(kLocalDataLibrary);
// This name is 126 characters long, which is the 7E written before it in the expected bytes. Its
// assembly details are part of the stored class name.
const std::string kIntList =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
// 118 characters, written with the length byte 76. Unlike the list of integers, it names the
// game's own library as the home of its element type.
const std::string kItemList =
    "System.Collections.Generic.List`1[[LocalRoomDataItem, Orlaine, Version=1.0.0.0, "
    "Culture=neutral, PublicKeyToken=null]]";

// One entry in roleData is enough to show the list's spare capacity: the stored array has four
// slots, of which three are zero.
LocalRoleData SmallDoll() {
  LocalRoleData d;
  d.SaveNameID = 3;
  d.BodyColor = 2;
  d.HairColor = "FF0000";
  d.NickName = "A";
  d.roleData = {7};
  return d;
}

// Hand-checked against the record layouts, byte by byte.
std::string SmallDollBytes() {
  // Integers are little-endian, so 02000000 is 2. After the five member names come their kinds, 00
  // for a primitive, 01 for a string and 03 for a system class. Then follow the details for the
  // kinds that need them: 08 for Int32, or the class name. Strings stand inside the record, while
  // the list is a reference to a record that follows.
  return Hex(kHeader) + kLibraryRecord +
         // LocalRoleData, object 1: 5 members, their types and library 2
         Hex("05 01000000") + Str("LocalRoleData") + Hex("05000000") + Str("BodyColor") +
         Str("HairColor") + Str("NickName") + Str("roleData") + Str("SaveNameID") +
         Hex("00 01 01 03 00") + Hex("08") + Hex("7E") + kIntList + Hex("08") + Hex("02000000") +
         // BodyColor 2, HairColor string 3, NickName string 4, roleData -> 5, SaveNameID 3
         Hex("02000000") + Hex("06 03000000 06") + "FF0000" + Hex("06 04000000 01") + "A" +
         Hex("09 05000000") + Hex("03000000") +
         // List<int>, object 5: _items -> 6, _size 1, _version 1
         Hex("04 05000000 7E") + kIntList + Hex("03000000") + Str("_items") + Str("_size") +
         Str("_version") + Hex("07 00 00 08 08 08") + Hex("09 06000000 01000000 01000000") +
         // int[4] {7, 0, 0, 0}, object 6
         Hex("0F 06000000 04000000 08 07000000 00000000 00000000 00000000") + Hex("0B");
}

// A Chat object with its text left empty: the expected bytes contain an empty string with an id of
// its own, not a null.
LocalRoomData SmallRoom() {
  LocalRoomData r;
  r.BGID = 5;
  LocalRoomDataItem chat;
  chat.posX = 1.5f;
  chat.posY = -2.0f;
  chat.type = RoomMoveType::Chat;
  chat.ID = 9;
  r.localRoomDataItems = {chat};
  return r;
}

std::string SmallRoomBytes() {
  // The same layout as the doll, with kind 04 for classes that belong to a library, whose id
  // follows the class name. Floats are stored as their IEEE bits: 1.5 is 3FC00000, hence 0000C03F.
  // The array record states four elements, and 0D 03 accounts for the last three as nulls.
  return Hex(kHeader) + kLibraryRecord +
         // LocalRoomData, object 1
         Hex("05 01000000") + Str("LocalRoomData") + Hex("03000000") + Str("BGID") +
         Str("localRoomDataItems") + Str("SaveNameID") + Hex("00 03 00") + Hex("08 76") +
         kItemList + Hex("08") + Hex("02000000") +
         Hex("05000000 09 03000000 00000000") +
         // List<LocalRoomDataItem>, object 3: _items is LocalRoomDataItem[] of library 2
         Hex("04 03000000 76") + kItemList + Hex("03000000") + Str("_items") + Str("_size") +
         Str("_version") + Hex("04 00 00") + Str("LocalRoomDataItem[]") + Hex("02000000 08 08") +
         Hex("09 04000000 01000000 01000000") +
         // LocalRoomDataItem[4], object 4: one reference, three nulls
         Hex("07 04000000 00 01000000 04000000 04") + Str("LocalRoomDataItem") +
         Hex("02000000") + Hex("09 05000000") + Hex("0D 03") +
         // the item, object 5
         Hex("05 05000000") + Str("LocalRoomDataItem") + Hex("06000000") + Str("posX") +
         Str("posY") + Str("type") + Str("ID") + Str("Text") + Str("SaveNameID") +
         Hex("00 00 04 00 01 00") + Hex("0B 0B") + Str("RoomMoveType") + Hex("02000000 08 08") +
         Hex("02000000") +
         // posX 1.5, posY -2, type: RoomMoveType inline as value -6 with value__ 4
         Hex("0000C03F 000000C0") + Hex("05 FAFFFFFF") + Str("RoomMoveType") + Hex("01000000") +
         Str("value__") + Hex("00 08 02000000") + Hex("04000000") +
         // ID 9, Text "" as string 7, SaveNameID 0
         Hex("09000000") + Hex("06 07000000 00") + Hex("00000000") + Hex("0B");
}

// Each direction is compared with the fixed bytes on its own. A plain round trip would also
// succeed if writer and reader had the same error.
TEST(LocalDataFormat, WritesTheHandCheckedBytes) {
  EXPECT_EQ(SerializeLocalData(SmallDoll()), SmallDollBytes());
  EXPECT_EQ(SerializeLocalData(SmallRoom()), SmallRoomBytes());
  EXPECT_EQ(DeserializeLocalData<LocalRoleData>(SmallDollBytes()), SmallDoll());
  EXPECT_EQ(DeserializeLocalData<LocalRoomData>(SmallRoomBytes()), SmallRoom());
}

TEST(LocalDataFormat, NullHairColourIsObjectNull) {
  LocalRoleData d = SmallDoll();
  // Ids are given out as objects are written. With no hair colour string to take id 3, the
  // nickname moves up from 4 to 3, and the search below relies on that.
  d.HairColor.reset();
  const std::string bytes = SerializeLocalData(d);
  // BodyColor, then ObjectNull, then NickName as string 3.
  EXPECT_NE(bytes.find(Hex("02000000 0A 06 03000000 01") + "A"), std::string::npos);
  auto back = DeserializeLocalData<LocalRoleData>(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->HairColor, std::nullopt);
  EXPECT_EQ(*back, d);
}

TEST(LocalDataFormat, RoundTripsDolls) {
  // A default doll covers the empty list, and whatever values its members start with.
  LocalRoleData empty;
  LocalRoleData chinese = SmallDoll();
  chinese.NickName = "我的娃娃 12";
  chinese.HairColor = "1A2B3C";
  LocalRoleData many = SmallDoll();
  // The largest Int32 here and the -1 below cover the top of the range and a negative number.
  many.SaveNameID = 2147483647;
  many.BodyColor = -1;
  // With the entry from SmallDoll this makes 38. Capacity doubles from 4 through 8, 16 and 32 to
  // 64, so 26 slots are padding that must not come back as entries.
  for (int i = 0; i < 37; ++i) many.roleData.push_back(100000 + i * 7);  // capacity 64
  for (const LocalRoleData& d : {empty, chinese, many}) {
    auto back = DeserializeLocalData<LocalRoleData>(SerializeLocalData(d));
    ASSERT_TRUE(back) << d.NickName;
    EXPECT_EQ(*back, d);
  }
}

TEST(LocalDataFormat, RoundTripsRooms) {
  LocalRoomData empty;
  empty.BGID = 40002;
  LocalRoomData full;
  full.BGID = 40001;
  const RoomMoveType kinds[] = {RoomMoveType::Body, RoomMoveType::Decorate, RoomMoveType::Chat,
                                RoomMoveType::Word};
  for (int i = 0; i < 300; ++i) {  // capacity 512: 212 nulls in an ObjectNullMultiple256
    LocalRoomDataItem item;
    // Both positions move in steps of a half or a whole from a quarter or half value, which a
    // float holds exactly, so the comparison after reading can be exact.
    item.posX = -960.25f + static_cast<float>(i);
    item.posY = 540.5f - static_cast<float>(i) * 0.5f;
    item.type = kinds[i % 4];
    // A Body object carries SaveNameID and leaves ID at 0; the other kinds do the reverse. Filling
    // them differently shows up a mix-up of the two members.
    item.ID = item.type == RoomMoveType::Body ? 0 : 30000 + i;
    item.SaveNameID = item.type == RoomMoveType::Body ? i : 0;
    item.Text = item.type == RoomMoveType::Chat ? "你好，第" + std::to_string(i) + "个" : "";
    full.localRoomDataItems.push_back(item);
  }
  for (const LocalRoomData& r : {empty, full}) {
    auto back = DeserializeLocalData<LocalRoomData>(SerializeLocalData(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
  }
  // Index 2 is a Chat object, so its text is not empty. An item is also a valid root by itself,
  // without a room around it.
  LocalRoomDataItem item = full.localRoomDataItems[2];
  EXPECT_EQ(DeserializeLocalData<LocalRoomDataItem>(SerializeLocalData(item)), item);
}

// The root's class has to match the requested type. Sound data of another type, plain text and an
// empty string give the same empty result, without an exception.
TEST(LocalDataFormat, WrongRecordTypeReadsAsNone) {
  const std::string doll = SerializeLocalData(SmallDoll());
  const std::string room = SerializeLocalData(SmallRoom());
  EXPECT_FALSE(DeserializeLocalData<LocalRoomData>(doll));
  EXPECT_FALSE(DeserializeLocalData<LocalRoomDataItem>(doll));
  EXPECT_FALSE(DeserializeLocalData<LocalRoleData>(room));
  EXPECT_FALSE(DeserializeLocalData<LocalRoleData>("BodyColor=2\nNickName=A\n"));
  EXPECT_FALSE(DeserializeLocalData<LocalRoleData>(""));
}

TEST(LocalDataFormat, EveryTruncationReadsAsNone) {
  for (const std::string& bytes : {SmallDollBytes(), SmallRoomBytes()}) {
    // The longest cut lacks just the final 0B, the end marker, so a stream whose objects are
    // complete is still refused without it.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      const std::string cut = bytes.substr(0, n);
      EXPECT_FALSE(DeserializeLocalData<LocalRoleData>(cut)) << n;
      EXPECT_FALSE(DeserializeLocalData<LocalRoomData>(cut)) << n;
    }
  }
}

// Replaces the first occurrence of `from` (which must be there) with `to`.
std::string Patch(std::string bytes, const std::string& from, const std::string& to) {
  // An absent target is reported as a test failure and the bytes are returned unchanged. Only the
  // first match is replaced, so a pattern must be long enough to reach the intended place.
  const auto at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << "patch target missing";
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

TEST(LocalDataFormat, ChecksNamesAndTypes) {
  const std::string doll = SmallDollBytes();
  const std::string room = SmallRoomBytes();
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each case breaks one thing and keeps the total length, so the records after the patch still
  // line up and the refusal comes from the altered value. The array has four slots, so a _size of
  // 5 reaches past it and FFFFFFFF is -1. Object 4 is the nickname string, and no object has the
  // id 55.
  const Case dolls[] = {
      {"class name", Patch(doll, Str("LocalRoleData"), Str("LocalRoleDatb"))},
      {"member name", Patch(doll, Str("NickName"), Str("NickNamf"))},
      {"member type: BodyColor as Int64", Patch(doll, Hex("00 01 01 03 00 08"),
                                                Hex("00 01 01 03 00 09"))},
      {"other assembly", Patch(doll, Hex("3E") + "Orlaine,", Hex("3E") + "Orlainf,")},
      {"list class", Patch(doll, Hex("7E") + kIntList, Hex("7E") + "X" + kIntList.substr(1))},
      {"_size beyond the array", Patch(doll, Hex("09 06000000 01000000"),
                                       Hex("09 06000000 05000000"))},
      {"negative _size", Patch(doll, Hex("09 06000000 01000000"), Hex("09 06000000 FFFFFFFF"))},
      {"list refers to a string", Patch(doll, Hex("09 05000000"), Hex("09 04000000"))},
      {"dangling reference", Patch(doll, Hex("09 05000000"), Hex("09 55000000"))},
      {"record type of the list", Patch(doll, Hex("04 05000000 7E"), Hex("05 05000000 7E"))},
  };
  for (const Case& c : dolls) EXPECT_FALSE(DeserializeLocalData<LocalRoleData>(c.bytes)) << c.what;
  // 0000C07F is the float 7FC00000, a quiet NaN. In the last case the reference and its three
  // nulls become four nulls: the array is still complete, but _size 1 now covers a null.
  const Case rooms[] = {
      {"enum class name", Patch(room, Hex("05 FAFFFFFF") + Str("RoomMoveType"),
                                Hex("05 FAFFFFFF") + Str("RoomMoveTypf"))},
      {"NaN position", Patch(room, Hex("0000C03F"), Hex("0000C07F"))},
      {"item element type", Patch(room, Hex("04") + Str("LocalRoomDataItem") + Hex("02000000 09"),
                                  Hex("04") + Str("LocalRoomDataItef") + Hex("02000000 09"))},
      {"item is null", Patch(room, Hex("09 05000000 0D 03"), Hex("0D 04"))},
  };
  for (const Case& c : rooms) EXPECT_FALSE(DeserializeLocalData<LocalRoomData>(c.bytes)) << c.what;
}

TEST(LocalDataFormat, AnObjectOfAnUnknownKindIsSkippedAndTheRoomRead) {
  // The hand-checked room with its one object's kind patched out of range: an empty room.
  const std::string sixth = Patch(SmallRoomBytes(), Str("value__") + Hex("00 08 02000000 04000000"),
                                  Str("value__") + Hex("00 08 02000000 06000000"));
  // Dropping the object must not cost the room: the result is present and keeps its background,
  // which is what sets this apart from a damaged stream.
  auto patched = DeserializeLocalData<LocalRoomData>(sixth);
  ASSERT_TRUE(patched);
  EXPECT_EQ(patched->BGID, 5);
  EXPECT_TRUE(patched->localRoomDataItems.empty());

  // Unknown kinds among known ones: the known keep their order.
  LocalRoomData room;
  room.BGID = 40001;
  // Items get the ids 100 to 107 in this order. Kinds 2, 3, 5 and 1 are known and leave 100, 102,
  // 105 and 106; 0, 6, -1 and the largest Int32 are dropped. The values just outside the range on
  // both sides are among them.
  const std::int32_t kinds[] = {2, 0, 3, 6, -1, 5, 1, 2147483647};
  for (std::int32_t i = 0; i < 8; ++i) {
    LocalRoomDataItem item;
    item.type = static_cast<RoomMoveType>(kinds[i]);
    item.ID = 100 + i;
    room.localRoomDataItems.push_back(item);
  }
  auto back = DeserializeLocalData<LocalRoomData>(SerializeLocalData(room));
  ASSERT_TRUE(back);
  std::vector<std::int32_t> ids;
  for (const LocalRoomDataItem& item : back->localRoomDataItems) ids.push_back(item.ID);
  // A comparison of the ids shows both which objects stayed and that the gaps closed without
  // reordering.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{100, 102, 105, 106}));
  // A lone object of an unknown kind is no object.
  EXPECT_FALSE(DeserializeLocalData<LocalRoomDataItem>(SerializeLocalData(room.localRoomDataItems[1])));
}

TEST(LocalDataFormat, FlippedBytesNeverReadAsABrokenRecord) {
  // Whatever a damaged file reads as must itself be a sound record: it writes and
  // reads back to the same value. Most flips read as none.
  for (const std::string& bytes : {SmallDollBytes(), SmallRoomBytes()}) {
    // Counts the damaged streams that still read as something. This can happen when the flip lands
    // in a plain value, such as a colour number, which then simply reads as another number.
    std::size_t read = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // Four kinds of damage per byte: the lowest bit, a middle bit, the top bit and all eight
      // together.
      for (unsigned mask : {0x01u, 0x10u, 0x80u, 0xFFu}) {
        std::string damaged = bytes;
        damaged[i] = static_cast<char>(static_cast<unsigned char>(damaged[i]) ^ mask);
        if (auto d = DeserializeLocalData<LocalRoleData>(damaged)) {
          ++read;
          // Both sides are optionals, so a second read that gives none counts as a difference too.
          EXPECT_EQ(DeserializeLocalData<LocalRoleData>(SerializeLocalData(*d)), d) << i;
        }
        if (auto r = DeserializeLocalData<LocalRoomData>(damaged)) {
          ++read;
          EXPECT_EQ(DeserializeLocalData<LocalRoomData>(SerializeLocalData(*r)), r) << i;
        }
      }
    }
    // Four flips are tried per byte, so the bound is half of the attempts. A reader that stopped
    // checking names and types would exceed it.
    EXPECT_LT(read, bytes.size() * 4 / 2);
  }
}

TEST(LocalDataFormat, ReadsOtherLegalEncodings) {
  // What other writers may produce: the enum as a plain Int32, a later item
  // declared by ClassWithId, a null list, and shared strings.
  nrbf::Writer w;
  // The argument is the id of the root object, so the room declared below must carry id 1.
  w.Header(1);
  // Another version of the same assembly name has to be accepted; the earlier test shows that a
  // different assembly name is not.
  w.Library(2, "Orlaine, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null");
  nrbf::ClassLayout room{"LocalRoomData", false, 2,
                         {{"SaveNameID", nrbf::MemberType::Of(nrbf::PrimitiveType::Int32)},
                          {"BGID", nrbf::MemberType::Of(nrbf::PrimitiveType::Int32)},
                          {"localRoomDataItems", nrbf::MemberType::SystemClass(kItemList)}}};
  // Values follow in the order of the layout just given: SaveNameID 0, BGID 77, then the list. The
  // reader has to match members by name, since by position the two numbers would be swapped.
  w.ClassWithMembersAndTypes(1, room);  // members in another order
  w.Int32(0);
  w.Int32(77);
  w.Reference(3);
  nrbf::ClassLayout list{kItemList, true, 0,
                         {{"_items", nrbf::MemberType::Class("LocalRoomDataItem[]", 2)},
                          {"_size", nrbf::MemberType::Of(nrbf::PrimitiveType::Int32)},
                          {"_version", nrbf::MemberType::Of(nrbf::PrimitiveType::Int32)}}};
  w.ClassWithMembersAndTypes(3, list);
  // Refers to the array before it has been written; the next numbers are _size 2 and _version 9.
  w.Reference(4);
  w.Int32(2);
  w.Int32(9);
  // The array has id 4, which the list referred to, and room for exactly two elements, so no nulls
  // are needed to fill it.
  w.BinaryArraySingle(4, 2, nrbf::MemberType::Class("LocalRoomDataItem", 2));
  nrbf::ClassLayout item{"LocalRoomDataItem", false, 2,
                         {{"posX", nrbf::MemberType::Of(nrbf::PrimitiveType::Single)},
                          {"posY", nrbf::MemberType::Of(nrbf::PrimitiveType::Single)},
                          {"type", nrbf::MemberType::Of(nrbf::PrimitiveType::Int32)},
                          {"ID", nrbf::MemberType::Of(nrbf::PrimitiveType::Int32)},
                          {"Text", nrbf::MemberType::String()},
                          {"SaveNameID", nrbf::MemberType::Of(nrbf::PrimitiveType::Int32)}}};
  // An element may be the object itself instead of a reference to a later record. The two class
  // records from here on are therefore the array's two elements.
  w.ClassWithMembersAndTypes(5, item);  // inline in the array
  w.Single(1);
  w.Single(2);
  // The kind as a bare number: 4 is Chat, and the 1 in the second item is Body.
  w.Int32(4);
  w.Int32(30001);
  w.String(6, "嗨");
  w.Int32(0);
  // Object 7 takes its member names and types from object 5, so only the six values follow, in
  // that layout's order.
  w.ClassWithId(7, 5);
  w.Single(3);
  w.Single(4);
  w.Int32(1);
  w.Int32(0);
  w.Reference(6);  // the same string again
  w.Int32(8);
  w.MessageEnd();

  auto back = DeserializeLocalData<LocalRoomData>(w.Bytes());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->BGID, 77);
  // Fatal, since the checks below index both items.
  ASSERT_EQ(back->localRoomDataItems.size(), 2u);
  EXPECT_EQ(back->localRoomDataItems[0].type, RoomMoveType::Chat);
  EXPECT_EQ(back->localRoomDataItems[0].Text, "嗨");
  EXPECT_EQ(back->localRoomDataItems[1].type, RoomMoveType::Body);
  EXPECT_EQ(back->localRoomDataItems[1].Text, "嗨");
  EXPECT_EQ(back->localRoomDataItems[1].SaveNameID, 8);
  EXPECT_EQ(back->localRoomDataItems[1].posY, 4.0f);

  // A doll whose roleData is null reads with an empty list.
  std::string doll = SmallDollBytes();
  // The reference to the list together with the SaveNameID of 3 after it, so the pattern meets the
  // member value and not another 09.
  const std::string ref = Hex("09 05000000 03000000");
  doll = Patch(doll, ref, Hex("0A 03000000"));
  // With the reference gone, the list and array records have nothing pointing at them. The stream
  // is cut where the list begins and closed again with the end marker 0B.
  doll = doll.substr(0, doll.find(Hex("04 05000000 7E"))) + Hex("0B");
  auto d = DeserializeLocalData<LocalRoleData>(doll);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->roleData.empty());
  EXPECT_EQ(d->NickName, "A");
}

}  // namespace
}  // namespace orl
