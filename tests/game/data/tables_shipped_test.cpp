// The tables built into the game's content read as their records and load at start.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "game/data/common_data.h"
#include "game/data/language_manager.h"
#include "game/data/table_manager.h"

namespace orl {
namespace {

class ShippedTables : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Resources::SetContentRoot(ORLAINE_CONTENT_DIR);
    TableManager::ResetInstance();
    CommonData::ResetInstance();
  }
  void TearDown() override {
    CommonData::ResetInstance();
    TableManager::ResetInstance();
    GameData::SetSuitOwnershipSource(nullptr);
    eng::Resources::SetContentRoot({});
  }
};

TEST_F(ShippedTables, StartTablesAndTextsLoad) {
  CommonData& data = CommonData::Instance();
  ASSERT_NO_THROW(data.Init());
  ASSERT_NO_THROW(LanguageManager::Init(SystemLanguage::English));
  EXPECT_FALSE(data.DressTableData.empty());
  EXPECT_FALSE(data.SuitTable.empty());
  EXPECT_FALSE(data.BookTable.empty());
  EXPECT_EQ(data.DressPath.size(), 18u);  // one row per BigEquipType
  EXPECT_EQ(data.RoomPath.size(), 5u);    // one row per RoomMoveType
  // The global parameters the game reads are decimal integers.
  for (const char* key : {"BGsmallID", "BGbigId", "DefaultBGID", "Raterewards", "handSmall",
                          "frontHairSmall", "backHairSmall", "DefaultBodyID"}) {
    EXPECT_NO_THROW(data.GlobalInt(key)) << key;
  }
  // The dice suit cell's suits: a "#"-separated list of suit-book ids.
  for (int suit : data.GlobalIntList("ShakingSuitReward")) {
    EXPECT_TRUE(data.BookTable.contains(suit)) << "suit " << suit;
  }
  EXPECT_TRUE(data.DressTableData.contains(data.GlobalInt("DefaultBodyID")));
  // Every suit name is a text of the language table.
  for (const auto& [id, suit] : data.SuitTable) {
    EXPECT_NO_THROW((void)Lang(suit.namelang)) << "suit " << id;
  }
}

TEST_F(ShippedTables, RoomTableReads) {
  TableMap<int, RoomJsonObject> rooms;
  ASSERT_NO_THROW(TableManager::Instance().LoadTable("Table/deploy_room", rooms));
  EXPECT_FALSE(rooms.empty());
}

}  // namespace
}  // namespace orl
