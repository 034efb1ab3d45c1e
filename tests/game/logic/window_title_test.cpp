// The window's title comes from the shipped text tables in the player's language,
// and from nowhere else when they cannot be read.
#include "game/boot/window_title.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "game/data/table_manager.h"
#include "tests/game/logic/game_harness.h"

namespace orl {
namespace {

using eng::SystemLanguage;

class WindowTitleTest : public ::testing::Test {
 protected:
  void SetUp() override { TableManager::ResetInstance(); }
  void TearDown() override {
    TableManager::ResetInstance();
    eng::Resources::SetContentRoot({});
  }
};

TEST_F(WindowTitleTest, IsInThePlayersLanguage) {
  eng::Resources::SetContentRoot(ORLAINE_CONTENT_DIR);
  EXPECT_EQ(WindowTitle(SystemLanguage::English), "Orlaine");
  EXPECT_EQ(WindowTitle(SystemLanguage::ChineseSimplified), "奥莲娜换装");
  EXPECT_EQ(WindowTitle(SystemLanguage::Chinese), "奥莲娜换装");
  EXPECT_EQ(WindowTitle(SystemLanguage::ChineseTraditional), "奧蓮娜換裝");
  EXPECT_EQ(WindowTitle(SystemLanguage::Japanese), "Orlaine");  // no texts of its own
}

TEST_F(WindowTitleTest, MissingOrBrokenTablesGiveTheFallback) {
  testing::TempDir content;
  eng::Resources::SetContentRoot(content.path());
  EXPECT_EQ(WindowTitle(SystemLanguage::ChineseSimplified), kFallbackWindowTitle);

  // The list of languages is there, its text table is not a table.
  std::filesystem::create_directories(content.path() / "Resources/Table");
  std::ofstream(content.path() / "Resources/Table/default_language.txt")
      << "[\n" << R"({"ID": 41, "stringID": "ChineseSimplified", "jsonName": "language_ChineseSimplified"})" << "\n]";
  std::ofstream(content.path() / "Resources/Table/language_ChineseSimplified.txt") << "[\n{not json\n]";
  EXPECT_EQ(WindowTitle(SystemLanguage::ChineseSimplified), kFallbackWindowTitle);
  EXPECT_EQ(WindowTitle(SystemLanguage::English), kFallbackWindowTitle);  // no row for it
}

}  // namespace
}  // namespace orl
