// Record mapping: properties set the fields of the same name, defaults stay, types are checked.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/base/content_error.h"
#include "game/data/records.h"
#include "game/data/table_manager.h"

namespace orl {
namespace {

// The record of a one-record table.
template <class T>
T One(const std::string& line) {
  auto records = TableManager::ReadRecords<T>("Table/t", "[\n" + line + "\n]");
  EXPECT_EQ(records.size(), 1u);
  // EXPECT_EQ does not stop the test, so an empty result must be caught here before front() is
  // called on it.
  return records.empty() ? T{} : records.front().second;
}

TEST(TableRecords, DressRowSetsEveryField) {
  // The raw strings join into a single table line, and the comma after the closing brace must be
  // accepted. The values differ from the defaults checked in the next test, so a field that was
  // not mapped would show.
  const auto r = One<DressJsonObject>(
      R"({"ID":1201,"stringID":"s","BigEquipTypeID":9,"isShowStore":true,"SmallEquipType":12,)"
      R"("layerIndex01":-3,"isNew":true,"isUnlock":true,"aminType":2,"tim_Delay":1.5,)"
      R"("num_frames":6,"tim_frames":0.25,"loop_Sum":3,"productPrice":99,"colorId":4},)");
  EXPECT_EQ(r.ID, 1201);
  EXPECT_EQ(r.stringID, "s");
  EXPECT_EQ(r.BigEquipTypeID, BigEquipType::Trosers);
  EXPECT_TRUE(r.isShowStore);
  EXPECT_EQ(r.SmallEquipType, 12);
  EXPECT_EQ(r.layerIndex01, -3);
  EXPECT_TRUE(r.isNew);
  EXPECT_TRUE(r.isUnlock);
  EXPECT_EQ(r.aminType, AnimType::Yoyo);
  EXPECT_FLOAT_EQ(r.tim_Delay, 1.5f);
  EXPECT_EQ(r.num_frames, 6);
  EXPECT_FLOAT_EQ(r.tim_frames, 0.25f);
  EXPECT_EQ(r.loop_Sum, 3);
  EXPECT_EQ(r.productPrice, 99);
  EXPECT_EQ(r.colorId, 4);
}

TEST(TableRecords, MissingPropertiesKeepDefaultsAndUnknownOnesAreIgnored) {
  // The near misses "isunlock" and "id" come after ID, so a lookup that ignored case would give 9
  // instead of 5. The unknown property holds a nested array and object, which must be skipped
  // whole.
  const auto r = One<DressJsonObject>(R"({"ID":5,"Unheard":[1,{"x":2}],"isunlock":true,"id":9})");
  EXPECT_EQ(r.ID, 5);  // names are case-sensitive: "id" sets nothing
  EXPECT_FALSE(r.isUnlock);
  EXPECT_FALSE(r.isShowStore);
  EXPECT_EQ(r.stringID, "");
  EXPECT_EQ(r.aminType, AnimType::None);
  EXPECT_EQ(r.tim_Delay, 0.0f);
  // The default is checked as a number, 0, rather than through a member of the enumeration.
  EXPECT_EQ(static_cast<int>(r.BigEquipTypeID), 0);
}

TEST(TableRecords, NestedRecordsAndArrays) {
  // Here group is an object that wraps the suitId array, not the array itself.
  const auto suit = One<SuitJsonObject>(R"({"ID":2,"namelang":20001,"isNew":true,"group":{"suitId":[4,5,6]}})");
  EXPECT_EQ(suit.namelang, 20001);
  EXPECT_TRUE(suit.isNew);
  EXPECT_EQ(suit.group.suitId, (std::vector<int32_t>{4, 5, 6}));

  // An empty array is valid and gives an empty vector.
  const auto book = One<BookJsonObject>(R"({"ID":7,"isSuit":1,"group":{"suitId":[]},"AdvUnlockNum":3})");
  EXPECT_EQ(book.isSuit, SuitType::Dress);
  EXPECT_TRUE(book.group.suitId.empty());
  EXPECT_EQ(book.AdvUnlockNum, 3);

  // pass and special both hold a RewardId, so their lists differ to show that neither is written
  // into the other.
  const auto chapter = One<PlotLevelData>(
      R"({"ID":1,"passID":10,"passName":30001,"pass":{"RewardId":[1,2]},"coinReward":50,)"
      R"("special":{"RewardId":[9]},"array":{"tipId":[7,8]}})");
  EXPECT_EQ(chapter.passID, 10);
  EXPECT_EQ(chapter.passName, 30001);
  EXPECT_EQ(chapter.pass.RewardId, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(chapter.coinReward, 50);
  EXPECT_EQ(chapter.special.RewardId, std::vector<int32_t>{9});
  EXPECT_EQ(chapter.array.tipId, (std::vector<int32_t>{7, 8}));

  // In this record group is a plain array, unlike the object of the suit and book rows. Repeated
  // numbers stay, in order. maxValue and Value are separate properties, 3 and 20.
  const auto cell = One<DiceMapJsonObject>(
      R"({"ID":0,"gridType":5,"typeId":[8],"name":"coat","maxValue":3,"Value":20,"ceiling":true,)"
      R"("adlanguage":true,"language":[10066,10067],"group":[1,1,2,2,3,3]})");
  EXPECT_EQ(cell.gridType, GridInstanceType::Coast);
  EXPECT_EQ(cell.typeId, std::vector<int32_t>{8});
  EXPECT_EQ(cell.name, "coat");
  EXPECT_EQ(cell.maxValue, 3);
  EXPECT_EQ(cell.Value, 20);
  EXPECT_TRUE(cell.ceiling);
  EXPECT_TRUE(cell.adlanguage);
  EXPECT_EQ(cell.language, (std::vector<int32_t>{10066, 10067}));
  EXPECT_EQ(cell.group, (std::vector<int32_t>{1, 1, 2, 2, 3, 3}));
}

TEST(TableRecords, OtherRecordTypesMapTheirFields) {
  const auto path = One<PathJsonObject>(R"({"ID":3,"path":"p","DeleteID":3000,"picName":"backhair"})");
  EXPECT_EQ(path.path, "p");
  EXPECT_EQ(path.DeleteID, 3000);
  EXPECT_EQ(path.picName, "backhair");

  const auto colour = One<ColoObject>(R"({"ID":2,"type":1,"colorLabel":"F2C9A8"})");
  EXPECT_EQ(colour.type, 1);
  EXPECT_EQ(colour.colorLabel, "F2C9A8");

  const auto room = One<RoomJsonObject>(R"({"ID":9,"categoryId":4,"isShow":true,"isNew":true,"isUnlock":true,"productPrice":5})");
  EXPECT_EQ(room.categoryId, RoomMoveType::Chat);
  EXPECT_TRUE(room.isShow && room.isNew && room.isUnlock);
  EXPECT_EQ(room.productPrice, 5);

  EXPECT_EQ(One<LanguageInfoJsonObject>(R"({"ID":23,"jsonName":"language_English"})").jsonName,
            "language_English");
  // The braces are ordinary text to the reader and come through unchanged.
  EXPECT_EQ(One<LanguageJsonObject>(R"({"ID":10022,"text":"Doll {0}"})").text, "Doll {0}");

  const auto line = One<PlotJsonItem>(R"({"ID":4,"passId":1,"contentIndex":2,"characterAppearID1":3,"dialogFrame":1,"contentId":40001})");
  EXPECT_EQ(line.passId, 1);
  EXPECT_EQ(line.contentIndex, 2);
  EXPECT_EQ(line.characterAppearID1, 3);
  EXPECT_EQ(line.dialogFrame, 1);
  EXPECT_EQ(line.contentId, 40001);

  const auto speaker = One<PlotCharacter>(R"({"ID":3,"langName":41000,"characterType":1})");
  EXPECT_EQ(speaker.langName, 41000);
  EXPECT_EQ(speaker.characterType, 1);

  // This row has no ID property, so ReadRecords must accept records without one.
  const auto step = One<GuideForm>(R"({"step":2,"lanID":10012,"posx":-300,"posy":120})");
  EXPECT_EQ(step.step, 2);
  EXPECT_EQ(step.lanID, 10012);
  EXPECT_EQ(step.posx, -300);
  EXPECT_EQ(step.posy, 120);

  // Inside a raw string, \n is a backslash and an n, so the record stays on one table line. The
  // JSON reader then decodes it to the real line break expected below.
  const auto contact = One<ContactData>(
      R"({"locaGame":0,"icon":"qq","socialname":"Club","linkName":"a\nb","formLink":true,"arriveLink":"https://x","country":3})");
  EXPECT_EQ(contact.locaGame, 0);
  EXPECT_EQ(contact.icon, "qq");
  EXPECT_EQ(contact.socialname, "Club");
  EXPECT_EQ(contact.linkName, "a\nb");
  EXPECT_TRUE(contact.formLink);
  EXPECT_EQ(contact.arriveLink, "https://x");
  EXPECT_EQ(contact.country, 3);
  EXPECT_EQ(One<ContactLanData>(R"({"ID":9090,"text":"Copied"})").text, "Copied");

  const auto weight = One<DiceDressTable>(R"({"BigEquipTypeID":18,"prop_dressup":40})");
  EXPECT_EQ(weight.BigEquipTypeID, BigEquipType::Neck);
  EXPECT_EQ(weight.prop_dressup, 40);
  const auto type = One<TypeConfigObject>(R"({"type":1,"typeID":2,"picName":"x"})");
  EXPECT_EQ(type.type, 1);
  EXPECT_EQ(type.typeID, 2);
  EXPECT_EQ(type.picName, "x");
}

TEST(TableRecords, ValuesAtTheEdgesOfTheirTypes) {
  // ID takes the lowest 32-bit value, while SmallEquipType and colorId take the two ends of the
  // 16-bit range. One step further is an error, as the wrong-type cases below show with 32768.
  const auto r = One<DressJsonObject>(
      R"({"ID":-2147483648,"SmallEquipType":32767,"colorId":-32768,"tim_Delay":2,"aminType":77})");
  EXPECT_EQ(r.ID, INT32_MIN);
  EXPECT_EQ(r.SmallEquipType, 32767);
  EXPECT_EQ(r.colorId, -32768);
  EXPECT_FLOAT_EQ(r.tim_Delay, 2.0f);            // an integer is a valid float
  EXPECT_EQ(static_cast<int>(r.aminType), 77);  // values outside the enumeration are kept
  EXPECT_EQ(One<DressJsonObject>(R"({"ID":2147483647})").ID, INT32_MAX);
}

struct WrongTypeCase {
  std::string line;
  std::string problem;
};

TEST(TableRecords, WrongTypesAreContentErrorsNamingTheProperty) {
  // Each record has one faulty property. The large numbers catch silent narrowing: 4294967296 is
  // 2^32 and would become 0 if cut to 32 bits, and 18446744073709551615 is 2^64 - 1, which would
  // turn into -1 as a signed value. 1e300 fits a double but not a float. An explicit null is an
  // error, whereas a missing property keeps its default.
  const std::vector<WrongTypeCase> cases = {
      {R"({"ID":"3"})", "property \"ID\" must be an integer, not a string"},
      {R"({"ID":3.5})", "property \"ID\" must be an integer, not a number with a fraction"},
      {R"({"ID":2147483648})", "property \"ID\" is out of the 32-bit range"},
      {R"({"ID":-2147483649})", "property \"ID\" is out of the 32-bit range"},
      {R"({"ID":18446744073709551615})", "property \"ID\" is out of the 32-bit range"},
      {R"({"ID":null})", "property \"ID\" must be an integer, not null"},
      {R"({"SmallEquipType":32768})", "property \"SmallEquipType\" is out of the 16-bit range"},
      {R"({"isUnlock":1})", "property \"isUnlock\" must be a bool, not an integer"},
      {R"({"isUnlock":"true"})", "property \"isUnlock\" must be a bool, not a string"},
      {R"({"tim_Delay":"1"})", "property \"tim_Delay\" must be a number, not a string"},
      {R"({"tim_Delay":1e300})", "property \"tim_Delay\" is out of the float range"},
      {R"({"stringID":5})", "property \"stringID\" must be a string, not an integer"},
      {R"({"aminType":true})", "property \"aminType\" must be an integer, not a bool"},
      {R"({"aminType":4294967296})", "property \"aminType\" is out of the 32-bit range"},
  };
  for (const auto& c : cases) {
    try {
      One<DressJsonObject>(c.line);
      // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL would
      // return from the test.
      ADD_FAILURE() << c.line << ": no error";
    } catch (const ContentError& e) {
      // The right side is a std::string, so this compares the characters and not the pointers.
      EXPECT_EQ(e.what(), "Table/t line 2: " + c.problem) << c.line;
    }
  }
}

TEST(TableRecords, WrongTypesInsideNestedRecordsAndArrays) {
  // The message gives the path from the outer record, as in "group.suitId". A wrong container is
  // told apart from a wrong element: 5 in place of the array "must be an array of integers", while
  // "x" inside it breaks "must hold integers". An element out of range uses the second wording
  // too, unlike a single number.
  const std::vector<WrongTypeCase> cases = {
      {R"({"group":[1,2]})", "property \"group\" must be an object, not an array"},
      {R"({"group":{"suitId":5}})", "property \"group.suitId\" must be an array of integers, not an integer"},
      {R"({"group":{"suitId":[1,"x"]}})", "property \"group.suitId\" must hold integers, not a string"},
      {R"({"group":{"suitId":[1,2.5]}})", "property \"group.suitId\" must hold integers, not a number with a fraction"},
      {R"({"group":{"suitId":[1,99999999999]}})", "property \"group.suitId\" must hold integers, not a value out of the 32-bit range"},
      {R"({"group":{"suitId":[[1]]}})", "property \"group.suitId\" must hold integers, not an array"},
  };
  for (const auto& c : cases) {
    try {
      One<BookJsonObject>(c.line);
      ADD_FAILURE() << c.line << ": no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.what(), "Table/t line 2: " + c.problem) << c.line;
    }
  }
}

TEST(TableRecords, GridTypeNamesAreTheMemberNames) {
  EXPECT_EQ(GridInstanceTypeName(GridInstanceType::Coast), "Coast");
  EXPECT_EQ(GridInstanceTypeName(GridInstanceType::GoldMore), "GoldMore");
  EXPECT_EQ(GridInstanceTypeName(GridInstanceType::Shoes), "Shoes");
  // A number without a member gives an empty name and no error. The reader keeps such values, so
  // they can reach this function.
  EXPECT_EQ(GridInstanceTypeName(static_cast<GridInstanceType>(9)), "");
}

}  // namespace
}  // namespace orl
