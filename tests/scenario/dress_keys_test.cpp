// The dress screen from the keyboard and the doll's picture, played from
// scripts/dress_keys.play on the real game at four window shapes and in the
// three languages: every key and click must reach its control, and the
// exported picture is the doll alone with its alpha channel. Screenshots and
// the picture land in <build>/scenario-shots/dress_keys/<shape>-<language>/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/app/play_script.h"
#include "engine/host/system_language.h"
#include "game/dress/dress_role.h"
#include "tests/game/logic/doll_picture_checks.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

struct Play {  // one window shape in one language
  int width, height;
  eng::SystemLanguage language;
  const char* languageName;
};
std::string Name(const Play& r) {
  return std::to_string(r.width) + "x" + std::to_string(r.height) + "_" + r.languageName;
}

void PrintTo(const Play& play, std::ostream* out) { *out << Name(play); }

class DressKeysScript : public ::testing::TestWithParam<Play> {};

TEST_P(DressKeysScript, WalksTheCatalogueByKeyShowsTheShortcutsAndExportsTheDoll) {
  const Play play = GetParam();
  TempDir data;
  PassFirstRunPrompts(data.path());
  GameHarness game(data.path(), true, play.language, {play.width, play.height});
  eng::PlayScript script;
  script.output = [](std::string_view) {};
  script.screenshotDir = std::filesystem::path(ORLAINE_BINARY_DIR) / "scenario-shots" / Name(play);
  std::filesystem::remove_all(script.screenshotDir / "dress_keys");
  const auto result =
      script.RunFile(std::filesystem::path(ORLAINE_SOURCE_DIR) / "tests/scenario/scripts/dress_keys.play", game.host());
  ASSERT_TRUE(result) << result.message;

  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(data.path() / "Pictures")) pictures.push_back(entry.path());
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].filename().string().rfind("Orlaine-doll-", 0), 0u) << pictures[0];
  const eng::Rect doll = DressRole::Instance()->node().rect().rect();
  ExpectDollPicture(pictures[0], static_cast<int>(doll.width), static_cast<int>(doll.height));
  std::filesystem::copy_file(pictures[0], script.screenshotDir / "dress_keys" / "07-doll-picture.png",
                             std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DressKeysScript,
                         ::testing::Values(Play{1280, 720, eng::SystemLanguage::English, "en"},
                                           Play{1024, 768, eng::SystemLanguage::English, "en"},
                                           Play{1600, 600, eng::SystemLanguage::English, "en"},
                                           Play{1080, 1920, eng::SystemLanguage::English, "en"},
                                           Play{1280, 720, eng::SystemLanguage::ChineseSimplified, "zh_CN"},
                                           Play{1080, 1920, eng::SystemLanguage::ChineseTraditional, "zh_TW"}),
                         [](const ::testing::TestParamInfo<Play>& p) { return Name(p.param); });

}  // namespace
}  // namespace orl::testing
