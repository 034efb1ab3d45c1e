// A fresh install through the three first-run prompts, played from
// tests/scenario/scripts/first_run.play, then a second run on the same data
// directory (first_run_again.play) that meets none of them: once in this
// process with a look at what was stored, and once through the real
// `orlaine` binary, headless, where the store page is recorded, not opened.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/app/play_script.h"
#include "engine/host/open_url.h"
#include "engine/host/preference_store.h"
#include "game/data/common_data.h"
#include "game/data/const_class.h"
#include "game/data/prefs_data.h"
#include "game/platform/host_settings.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

const std::filesystem::path kScripts = std::filesystem::path(ORLAINE_SOURCE_DIR) / "tests/scenario/scripts";

eng::PlayScriptResult Play(GameHarness& game, const char* script) {
  eng::PlayScript player;
  player.screenshotDir = std::filesystem::path(ORLAINE_BINARY_DIR) / "scenario-shots";
  player.output = [](std::string_view) {};
  return player.RunFile(kScripts / script, game.host());
}

TEST(FirstRun, AFreshInstallMeetsEachPromptOnceAndTheNextRunNone) {
  TempDir data;
  {
    GameHarness game(data.path());
    const auto result = Play(game, "first_run.play");
    ASSERT_TRUE(result) << result.message;
    auto& progress = CommonData::Instance().GameData();
    EXPECT_FALSE(progress.IsFirstOpenSelectAge());
    EXPECT_EQ(progress.AgeGroup(), "12");
    EXPECT_EQ(eng::PreferenceStore::Shared().GetInt(ConstClass::Age), 1);
    EXPECT_TRUE(progress.GuideFinished());
    EXPECT_TRUE(progress.RatePromptShown());
    EXPECT_EQ(progress.BodySaveSum(), 3);
    EXPECT_EQ(eng::RecordedUrls(), std::vector<std::string>{host_settings::kStorePageUrl});
    const int reward = CommonData::Instance().GlobalInt(kRateReward);
    EXPECT_EQ(PrefsData::Instance().GetIntList(ConstClass::ShopSuit), std::vector<int32_t>{reward});
  }
  GameHarness again(data.path());
  const auto result = Play(again, "first_run_again.play");
  ASSERT_TRUE(result) << result.message;
  EXPECT_EQ(CommonData::Instance().GameData().BodySaveSum(), 4);
  EXPECT_TRUE(eng::RecordedUrls().empty());
}

TEST(FirstRun, TheBinaryPlaysBothRunsHeadless) {
  TempDir data;
  for (const char* script : {"first_run.play", "first_run_again.play"}) {
    SCOPED_TRACE(script);
    const std::string command = std::string("cd '") + data.path().string() + "' && '" + ORLAINE_EXE +
                                "' --headless --lang zh-Hans --data-dir '" + data.path().string() +
                                "' --play-script '" + (kScripts / script).string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  EXPECT_TRUE(std::filesystem::exists(data.path() / "first_run" / "09-reward.png"));
}

}  // namespace
}  // namespace orl::testing
