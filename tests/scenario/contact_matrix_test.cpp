// The title screen's community and cross-promotion panels driven by
// tests/scenario/scripts/contact_matrix.play in each of the three languages
// (screenshots under <build>/scenario-shots/contact-matrix/<lang>/), with a
// look at what the rows opened and copied; and once through the real
// `orlaine` binary, headless, whose exit status tells whether every step held.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/host/app/play_script.h"
#include "engine/host/clipboard.h"
#include "engine/host/open_url.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

const std::filesystem::path kScript =
    std::filesystem::path(ORLAINE_SOURCE_DIR) / "tests/scenario/scripts/contact_matrix.play";

struct Language {
  const char* name;
  eng::SystemLanguage language;
  const char* folder;
  const char* forum;   // the address of the first row
  const char* copied;  // the text of the second row
};

class ContactMatrix : public ::testing::TestWithParam<Language> {};

TEST_P(ContactMatrix, TitleScreenPanels) {
  const Language& lang = GetParam();
  GameHarness game({}, true, lang.language);
  eng::Clipboard::SetText("");
  eng::PlayScript script;
  script.screenshotDir = std::filesystem::path(ORLAINE_BINARY_DIR) / "scenario-shots" / "contact-matrix" / lang.folder;
  script.output = [](std::string_view) {};
  const auto result = script.RunFile(kScript, game.host());
  ASSERT_TRUE(result) << result.message;
  EXPECT_EQ(eng::RecordedUrls(),
            (std::vector<std::string>{lang.forum, "https://store.example.com/games/candy-cafe"}));
  EXPECT_EQ(eng::Clipboard::GetText(), lang.copied);
  EXPECT_TRUE(std::filesystem::exists(script.screenshotDir / "matrix-candy-cafe.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ContactMatrix,
    ::testing::Values(Language{"English", eng::SystemLanguage::English, "en", "https://community.orlaine.example.com/en",
                               "hello@orlaine.example.com"},
                      Language{"Simplified", eng::SystemLanguage::ChineseSimplified, "zh-Hans",
                               "https://community.orlaine.example.com/zh-hans", "720318546"},
                      Language{"Traditional", eng::SystemLanguage::ChineseTraditional, "zh-Hant",
                               "https://community.orlaine.example.com/zh-hant", "720318546"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ContactMatrixBinary, TheScriptPassesHeadlessWithoutStartingABrowser) {
  TempDir data;
  const std::string command = std::string("cd '") + data.path().string() + "' && '" + ORLAINE_EXE +
                              "' --headless --lang zh-Hant --data-dir '" + data.path().string() +
                              "' --play-script '" + kScript.string() + "' >out.txt 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const auto log = eng::ReadWholeFile(data.path() / "out.txt").value_or("");
  EXPECT_NE(log.find("open url: https://store.example.com/games/candy-cafe (recorded"), std::string::npos) << log;
}

}  // namespace
}  // namespace orl::testing
