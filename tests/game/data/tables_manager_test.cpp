// TableManager: the three load forms, keys, duplicate keys, missing resources.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "game/base/content_error.h"
#include "game/data/records.h"
#include "game/data/table_manager.h"
#include "game/data/table_map.h"

namespace orl {
namespace {

// Feeds TableManager with table texts held in memory: SetUp installs a source that looks paths up
// in files_, so a test puts its text there before it calls LoadTable. Rows then land in a TableMap
// keyed by ID or stringID, or in a plain vector, and the tests check order, counts and the exact
// ContentError text. A load that fails must leave its container as it was. One test reads a real
// file through the resource folder instead, and TableMap is also tested without a manager.
class TableManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda looks in files_ at each call, so entries added after SetUp are found. Returning
    // nullopt reports a missing path, which LoadTable turns into a ContentError.
    TableManager::Instance().SetTextSource([this](std::string_view path) -> std::optional<std::string> {
      auto it = files_.find(std::string(path));
      if (it == files_.end()) return std::nullopt;
      return it->second;
    });
  }
  // The installed lambda points at this fixture, which is gone after the test, so the shared
  // manager must not outlive it.
  void TearDown() override { TableManager::ResetInstance(); }

  std::map<std::string, std::string> files_;
};

const char* const kGlobal =
    "[\n"
    "{\"stringID\":\"BGsmallID\",\"param1\":\"1\"},\n"
    "{\"stringID\":\"BGbigId\",\"param1\":\"4\"},\n"
    "{\"stringID\":\"DefaultBGID\",\"param1\":\"301\"}\n"
    "]";

TEST_F(TableManagerTest, KeyedByIdInFileOrder) {
  files_["Table/deploy_book"] =
      "[\n{\"ID\":30,\"AdvUnlockNum\":2},\n{\"ID\":4},\n{\"ID\":12,\"isSuit\":2}\n]";
  TableMap<int, BookJsonObject> books;
  TableManager::Instance().LoadTable("Table/deploy_book", books);
  std::vector<int> order;
  for (const auto& [id, row] : books) order.push_back(id);
  EXPECT_EQ(order, (std::vector<int>{30, 4, 12}));  // the file's order, not sorted
  EXPECT_EQ(books.at(30).AdvUnlockNum, 2);
  EXPECT_EQ(books[12].isSuit, SuitType::Room);
  EXPECT_EQ(books.Source(), "Table/deploy_book");
}

TEST_F(TableManagerTest, KeyedByStringIdAndTheTrailingCommaEdgeCase) {
  files_["Table/global"] = kGlobal;
  TableMap<std::string, GlobalJsonObject> global;
  TableManager::Instance().LoadTable("Table/global", global);
  ASSERT_EQ(global.size(), 3u);
  EXPECT_EQ(global.at("BGbigId").param1, "4");

  // The comma after the last record is not strict JSON, yet it must load as one row. The record
  // type is the same as above; the container's int key makes ID the key instead of stringID.
  files_["Table/other"] = "[\n{\"ID\":3,\"param1\":\"5\"},\n]";
  TableMap<int, GlobalJsonObject> by_id;
  TableManager::Instance().LoadTable("Table/other", by_id);
  ASSERT_EQ(by_id.size(), 1u);
  EXPECT_EQ(by_id.at(3).param1, "5");
}

TEST_F(TableManagerTest, ListFormKeepsFileOrderAndAllowsRepeatedIds) {
  files_["Table/content"] = "[\n{\"ID\":2,\"passId\":1},\n{\"ID\":2,\"passId\":5}\n]";
  // Starting with one default row shows that the list form appends: 1 + 2 gives 3, with the loaded
  // rows at indexes 1 and 2.
  std::vector<PlotJsonItem> lines{PlotJsonItem{}};
  TableManager::Instance().LoadTable("Table/content", lines);
  ASSERT_EQ(lines.size(), 3u);  // appended to what was there
  EXPECT_EQ(lines[1].passId, 1);
  EXPECT_EQ(lines[2].passId, 5);
}

TEST_F(TableManagerTest, OnlyTheBracketLinesYieldAnEmptyTable) {
  files_["Table/empty"] = "[\n]";
  TableMap<int, DressJsonObject> dress;
  TableManager::Instance().LoadTable("Table/empty", dress);
  EXPECT_TRUE(dress.empty());
}

TEST_F(TableManagerTest, LoadingGlobalTwiceFailsOnTheFirstRepeatedKeyAndAddsNothing) {
  files_["Table/global"] = kGlobal;
  TableMap<std::string, GlobalJsonObject> global;
  TableManager::Instance().LoadTable("Table/global", global);
  try {
    TableManager::Instance().LoadTable("Table/global", global);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table/global line 2: duplicate key \"BGsmallID\"");
  }
  EXPECT_EQ(global.size(), 3u);
}

TEST_F(TableManagerTest, DuplicateKeysWithinOneTable) {
  files_["Table/global"] =
      "[\n{\"stringID\":\"a\"},\n{\"stringID\":\"b\"},\n{\"stringID\":\"c\"},\n{\"stringID\":\"b\"}\n]";
  TableMap<std::string, GlobalJsonObject> global;
  try {
    TableManager::Instance().LoadTable("Table/global", global);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table/global line 5: duplicate key \"b\"");
  }
  EXPECT_TRUE(global.empty());  // a failed load leaves the container as it was

  // An int key appears in the message without quotes, unlike the string key above.
  files_["Table/deploy_dressup"] = "[\n{\"ID\":1},\n{\"ID\":1}\n]";
  TableMap<int, DressJsonObject> dress;
  try {
    TableManager::Instance().LoadTable("Table/deploy_dressup", dress);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table/deploy_dressup line 3: duplicate key 1");
  }
}

TEST_F(TableManagerTest, AFaultyLineLeavesTheContainerUnchanged) {
  files_["Table/deploy_room"] = "[\n{\"ID\":1},\n{\"ID\":2,\"isShow\":\"yes\"}\n]";
  TableMap<int, RoomJsonObject> rooms;
  rooms.try_emplace(9, RoomJsonObject{});
  EXPECT_THROW(TableManager::Instance().LoadTable("Table/deploy_room", rooms), ContentError);
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_TRUE(rooms.contains(9));
}

TEST_F(TableManagerTest, MissingResourceIsAContentError) {
  TableMap<int, DressJsonObject> dress;
  try {
    TableManager::Instance().LoadTable("Table/nothing", dress);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table/nothing: resource not found");
    EXPECT_EQ(e.Line(), 0);
  }
}

TEST(TableManagerResources, ReadsTablesFromTheContentFolder) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto root = std::filesystem::temp_directory_path() / ("orlaine_tables_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Resources" / "Table");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load. The table path leaves out both the Resources folder and the .json ending.
  std::ofstream(root / "Resources" / "Table" / "total_color.json", std::ios::binary)
      << "[\n{\"ID\":1,\"type\":0,\"colorLabel\":\"3B2A20\"}\n]";
  eng::Resources::SetContentRoot(root);
  TableManager::ResetInstance();
  TableMap<int, ColoObject> colours;
  TableManager::Instance().LoadTable("Table/total_color", colours);
  // The root is global, so it is put back before the ASSERT below, which would leave the test
  // early.
  eng::Resources::SetContentRoot({});
  std::filesystem::remove_all(root);
  ASSERT_EQ(colours.size(), 1u);
  EXPECT_EQ(colours.at(1).colorLabel, "3B2A20");
}

TEST(TableMapTest, LookupOrderAndRemoval) {
  TableMap<int, std::string> map("Table/x");
  EXPECT_TRUE(map.try_emplace(5, "five").second);
  EXPECT_TRUE(map.try_emplace(1, "one").second);
  EXPECT_TRUE(map.try_emplace(3, "three").second);
  EXPECT_FALSE(map.try_emplace(1, "uno").second);
  EXPECT_EQ(map.at(1), "one");
  // Assigning to an existing key changes the value but keeps its place, while the new key 7 goes
  // to the end.
  map.insert_or_assign(1, "uno");
  map.insert_or_assign(7, "seven");
  EXPECT_TRUE(map.erase(5));
  EXPECT_FALSE(map.erase(5));
  std::vector<std::pair<int, std::string>> rows(map.begin(), map.end());
  EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>{{1, "uno"}, {3, "three"}, {7, "seven"}}));
  EXPECT_EQ(map.find(7)->second, "seven");  // the index follows the removal
  EXPECT_EQ(map.find(5), map.end());
  try {
    (void)map.at(5);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table/x: no row with ID 5");
  }
  TableMap<std::string, int> named("Table/global");
  EXPECT_THROW((void)named["BGbigId"], ContentError);
  EXPECT_TRUE(named.empty());  // reading never inserts
}

}  // namespace
}  // namespace orl
