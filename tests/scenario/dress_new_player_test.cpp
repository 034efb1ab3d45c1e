// A new player's first doll, played from tests/scenario/scripts/new_player.play
// on the real game: the save file holds the worn items in drawing order, and
// the dress screen reopened on that doll in edit mode shows the same layers
// and hair colour. The install is past the first-run prompts (first_run.play
// plays those).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/app/play_script.h"
#include "engine/scene/node.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/data/local_data_manager.h"
#include "game/dress/dress_panel.h"
#include "game/dress/dress_role.h"
#include "game/doll/role_item.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

std::vector<int> DollLayers() {
  std::vector<RoleItem*> pictures;
  DressRole::Instance()->node().GetComponentsInChildren(pictures, true);
  std::vector<int> ids;
  for (RoleItem* p : pictures) ids.push_back(p->m_table.ID);
  return ids;
}

TEST(DressNewPlayer, PlaysTheScriptSavesTheDollAndReopensIt) {
  TempDir data;
  PassFirstRunPrompts(data.path());
  GameHarness game(data.path());
  eng::PlayScript script;
  script.screenshotDir = std::filesystem::path(ORLAINE_BINARY_DIR) / "scenario-shots";
  std::vector<std::string> log;
  script.output = [&log](std::string_view line) { log.emplace_back(line); };
  const auto result = script.RunFile(std::filesystem::path(ORLAINE_SOURCE_DIR) / "tests/scenario/scripts/new_player.play",
                                     game.host());
  ASSERT_TRUE(result) << result.message;

  // The first doll of a new player is number 1.
  EXPECT_EQ(CommonData::Instance().GameData().BodySaveSum(), 1);
  ASSERT_TRUE(std::filesystem::exists(game.dataDir() / "BodyDir" / "BodySave_1.data"));
  auto doll = LocalDataManager::Instance().ReadData<LocalRoleData>("/BodyDir/BodySave_1.data");
  ASSERT_TRUE(doll);
  // What the script put on after clearing, in drawing order (layers 10 ... 95), with
  // the body it chose first.
  const std::vector<int> worn = {3002, 1004, 13003, 7003, 11003, 4003, 5002, 6002, 2003, 15003, 16001};
  EXPECT_EQ(doll->RoleDataIDList(), worn);
  EXPECT_EQ(doll->SaveNameID, 1);
  EXPECT_EQ(doll->NickName, "Doll 1");
  ASSERT_TRUE(doll->HairColor.has_value()) << "the mixer's colour was applied";
  EXPECT_EQ(doll->HairColor->substr(0, 2), "80") << "red at half applies as 80";

  // Edit mode rebuilds the same doll.
  PanelController::Instance().Open<DressPanel>({DressOpenType::Edit, 1});
  game.Seconds(1.2);
  ASSERT_NE(DressRole::Instance(), nullptr);
  EXPECT_EQ(DollLayers(), worn);
  EXPECT_EQ(DressRole::Instance()->HairColorID(), doll->HairColor);
  EXPECT_FALSE(DressPanel::Instance()->isNewDoll);
  EXPECT_EQ(CommonData::Instance().currentSaveID, 1);
}

}  // namespace
}  // namespace orl::testing
