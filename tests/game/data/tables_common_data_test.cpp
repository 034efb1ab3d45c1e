// CommonData: the start tables load in order into the registry; progress and run-time state.
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/data/table_manager.h"
#include "tests/game/data/prefs_fixture.h"

namespace orl {
namespace {

using testing::ElementsAre;

// Serves table texts from a map in memory and notes each path asked for, so a test can swap or
// remove a table before Init and check the loading order afterwards.
class CommonDataTest : public test::PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    CommonData::ResetInstance();
    files_ = {
        {"Table/deploy_dressup", "[\n{\"ID\":1001,\"BigEquipTypeID\":1,\"colorId\":2},\n{\"ID\":9001,\"BigEquipTypeID\":9}\n]"},
        {"Table/global", "[\n{\"stringID\":\"BGbigId\",\"param1\":\"4\"},\n{\"stringID\":\"DefaultBodyID\",\"param1\":\"1001\"}\n]"},
        {"Table/filepath", "[\n{\"ID\":1,\"DeleteID\":1000,\"picName\":\"body\"}\n]"},
        {"Table/roomfilepath", "[\n{\"ID\":2,\"picName\":\"bg\"}\n]"},
        {"Table/total_color", "[\n{\"ID\":2,\"type\":1,\"colorLabel\":\"F2C9A8\"}\n]"},
        {"Table/deploy_shopsuit", "[\n{\"ID\":201,\"group\":{\"suitId\":[201]}},\n{\"ID\":101,\"group\":{\"suitId\":[101]}}\n]"},
        {"Table/deploy_book", "[\n{\"ID\":101,\"isSuit\":1},\n{\"ID\":201,\"isSuit\":2}\n]"},
        {"Table/default_language", "[\n{\"ID\":11,\"jsonName\":\"language_English\"}\n]"},
    };
    // The path is noted before the lookup, so a missing table shows up in requested_ too. The
    // callback holds this fixture's address, which is why TearDown resets TableManager.
    TableManager::Instance().SetTextSource([this](std::string_view path) -> std::optional<std::string> {
      requested_.emplace_back(path);
      auto it = files_.find(std::string(path));
      if (it == files_.end()) return std::nullopt;
      return it->second;
    });
  }
  void TearDown() override {
    // The hook is static and the tests' lambdas capture locals by reference, so leaving it set
    // would let a later Init call into a finished test. The registry is reset before the base
    // class takes the preference store away.
    CommonData::InitQuizPool = nullptr;
    CommonData::ResetInstance();
    TableManager::ResetInstance();
    GameData::SetSuitOwnershipSource(nullptr);
    PrefsFixture::TearDown();
  }

  std::map<std::string, std::string> files_;
  std::vector<std::string> requested_;
};

TEST_F(CommonDataTest, InitLoadsTheStartTablesInOrderThenBuildsTheQuizPool) {
  std::size_t catalogue_rows_seen_by_quiz = 0;
  // The hook writes its own marker into the list of requested paths, so a single comparison proves
  // that it ran after the last table. The row count shows that the catalogue was already filled by
  // then.
  CommonData::InitQuizPool = [&] {
    catalogue_rows_seen_by_quiz = CommonData::Instance().DressTableData.size();
    requested_.push_back("quiz pool");
  };
  CommonData& data = CommonData::Instance();
  data.Init();
  EXPECT_THAT(requested_, ElementsAre("Table/deploy_dressup", "Table/global", "Table/filepath",
                                      "Table/roomfilepath", "Table/total_color", "Table/deploy_shopsuit",
                                      "Table/deploy_book", "Table/default_language", "quiz pool"));
  EXPECT_EQ(catalogue_rows_seen_by_quiz, 2u);
  EXPECT_EQ(data.DressTableData.at(1001).colorId, 2);
  EXPECT_EQ(data.DressTableData.at(9001).BigEquipTypeID, BigEquipType::Trosers);
  EXPECT_EQ(data.GlobalTable.at("BGbigId").param1, "4");
  EXPECT_EQ(data.DressPath.at(1).DeleteID, 1000);
  EXPECT_EQ(data.RoomPath.at(2).picName, "bg");
  EXPECT_EQ(data.BodyColor.at(2).colorLabel, "F2C9A8");
  EXPECT_EQ(data.SuitTable.size(), 2u);
  EXPECT_EQ(data.BookTable.at(201).isSuit, SuitType::Room);
  EXPECT_EQ(data.LanguageTable.at(11).jsonName, "language_English");
  EXPECT_TRUE(data.LanguageData.empty());  // texts come with LanguageManager
}

TEST_F(CommonDataTest, AFailingTableStopsInitAtThatTable) {
  // The fourth of the eight tables is missing. Init must throw there, leaving the fifth,
  // Table/total_color, unrequested and BodyColor empty.
  files_.erase("Table/roomfilepath");
  bool quiz_built = false;
  CommonData::InitQuizPool = [&] { quiz_built = true; };
  try {
    CommonData::Instance().Init();
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table/roomfilepath: resource not found");
  }
  EXPECT_EQ(requested_.back(), "Table/roomfilepath");
  EXPECT_TRUE(CommonData::Instance().BodyColor.empty());
  EXPECT_FALSE(quiz_built);
}

TEST_F(CommonDataTest, RegistryStartsEmptyWithItsRunTimeDefaults) {
  const CommonData& data = CommonData::Instance();
  EXPECT_TRUE(data.GlobalTable.empty());
  EXPECT_TRUE(data.DressTableData.empty());
  EXPECT_TRUE(data.BookTable.empty());
  EXPECT_EQ(data.currentSaveID, 0);
  EXPECT_TRUE(data.isFirstOpenDress);
  EXPECT_EQ(data.M_ToDiceWay, ToDiceWay::Room);
  // A failed lookup in a registry table throws ContentError naming the table and the ID, so a
  // missing row can be traced to its resource.
  try {
    (void)data.DressTableData.at(5);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table/deploy_dressup: no row with ID 5");
  }
}

TEST_F(CommonDataTest, GameDataBeforeInitHasDefaultsAndStaysTheSameObject) {
  CommonData& data = CommonData::Instance();
  // Code may keep a reference to the progress object from before Init, so Init must fill the
  // registry around it and not replace it.
  GameData* before = &data.GameData();
  EXPECT_TRUE(before->MusicSwitch());
  EXPECT_EQ(before->BodySaveSum(), 0);
  data.Init();
  EXPECT_EQ(&data.GameData(), before);
}

TEST_F(CommonDataTest, EverySuitOfTheSuitTableIsOwnedAfterInit) {
  CommonData::Instance().Init();
  // The suit table lists both suits and the book table sorts them: 101 has isSuit 1 and goes to
  // the dress suits, 201 has isSuit 2 and goes to the room suits.
  EXPECT_THAT(CommonData::Instance().GameData().GetDressSuit(), ElementsAre(101));
  EXPECT_THAT(CommonData::Instance().GameData().GetRoomSuit(), ElementsAre(201));
}

TEST_F(CommonDataTest, TheRatingRewardIsEarnedNotOwnedFromTheStart) {
  // Replaced before Init, which reads it. Suit 101 is still in the suit table, but being named as
  // the reward keeps it out of the owned suits until SetDressSuit adds it.
  files_["Table/global"] = "[\n{\"stringID\":\"Raterewards\",\"param1\":\"101\"}\n]";
  CommonData::Instance().Init();
  GameData& progress = CommonData::Instance().GameData();
  EXPECT_TRUE(progress.GetDressSuit().empty());
  EXPECT_THAT(progress.GetRoomSuit(), ElementsAre(201));
  progress.SetDressSuit(101);
  EXPECT_THAT(progress.GetDressSuit(), ElementsAre(101));
}

TEST_F(CommonDataTest, GlobalParametersAsDecimalIntegers) {
  struct Case {
    std::string param1;
    // No value means that GlobalInt must throw.
    std::optional<int> value;
  };
  // Outer spaces and one sign are accepted, but the rest must be digits to the end: "12abc" is
  // refused, not read as 12. 2147483648 is one past the largest int and is refused as well.
  const std::vector<Case> cases = {
      {"4", 4},     {"-12", -12}, {" 301 ", 301}, {"+7", 7},       {"2147483647", 2147483647},
      {"", {}},     {"abc", {}},  {"4.5", {}},    {"2147483648", {}}, {"12abc", {}},
      {"+-3", {}},  {"0x10", {}},
  };
  for (const auto& c : cases) {
    // try_emplace leaves an existing key alone, so without a fresh registry each later case would
    // test the first case's row again.
    CommonData::ResetInstance();
    GlobalJsonObject row;
    row.stringID = "Key";
    row.param1 = c.param1;
    CommonData::Instance().GlobalTable.try_emplace("Key", row);
    if (c.value) {
      EXPECT_EQ(CommonData::Instance().GlobalInt("Key"), *c.value) << c.param1;
    } else {
      try {
        CommonData::Instance().GlobalInt("Key");
        // ADD_FAILURE lets the loop go on; FAIL would return from the test and skip the remaining
        // cases.
        ADD_FAILURE() << c.param1 << ": no error";
      } catch (const ContentError& e) {
        EXPECT_EQ(e.what(), "Table/global: parameter \"Key\" is not a decimal integer: \"" + c.param1 + "\"");
      }
    }
  }
  try {
    // The registry still holds the last case's single row, "Key", so this checks the absent row
    // and not an empty table.
    CommonData::Instance().GlobalInt("Missing");
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table/global: no row with stringID \"Missing\"");
  }
}

TEST_F(CommonDataTest, GlobalParametersAsHashSeparatedLists) {
  struct Case {
    std::string param1;
    // No value stands for an expected error, not for an empty list; an empty text is an error too.
    std::optional<std::vector<int>> values;
  };
  // Each part between the hash signs follows the rules for a single integer, so " 1 # -2 " gives 1
  // and -2. An empty part is refused wherever it stands, as in "5#", "#5" and "5##7".
  const std::vector<Case> cases = {
      {"5#7#10#13", std::vector<int>{5, 7, 10, 13}},
      {"42", std::vector<int>{42}},
      {" 1 # -2 ", std::vector<int>{1, -2}},
      {"", {}},
      {"5#", {}},
      {"#5", {}},
      {"5##7", {}},
      {"5#x", {}},
      {"5,7", {}},
  };
  for (const auto& c : cases) {
    CommonData::ResetInstance();
    GlobalJsonObject row;
    // The row's own stringID stays empty, because the lookup goes by the map key.
    row.param1 = c.param1;
    CommonData::Instance().GlobalTable.try_emplace("ShakingSuitReward", row);
    if (c.values) {
      EXPECT_EQ(CommonData::Instance().GlobalIntList("ShakingSuitReward"), *c.values) << c.param1;
    } else {
      EXPECT_THROW(CommonData::Instance().GlobalIntList("ShakingSuitReward"), ContentError) << c.param1;
    }
  }
}

}  // namespace
}  // namespace orl
