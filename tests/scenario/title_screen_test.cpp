// The title screen driven by tests/scenario/scripts/title_screen.play, once in
// this process (with a look at the state afterwards) and once through the real
// `orlaine` binary, whose exit status tells whether every step held.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/host/app/play_script.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/boot/game_lanuch.h"
#include "game/core/panel_controller.h"
#include "game/core/user_panel.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

const std::filesystem::path kScript = std::filesystem::path(ORLAINE_SOURCE_DIR) / "tests/scenario/scripts/title_screen.play";

// Starts from a default harness without PassFirstRunPrompts, so the script itself meets whatever a
// first start shows.
TEST(TitleScreen, ConsentPagesAndBackKey) {
  GameHarness game;
  eng::PlayScript script;
  script.screenshotDir = std::filesystem::path(ORLAINE_BINARY_DIR) / "scenario-shots" / "title";
  const auto result = script.RunFile(kScript, game.host());
  ASSERT_TRUE(result) << result.message;
  EXPECT_FALSE(GameLanuch::_instance->canExit);
  EXPECT_FALSE(PanelController::Instance().IsOpen("DressPanel"));
}

TEST(TitleScreen, TheBinaryRunsTheScriptHeadless) {
  TempDir data;
  // Only stderr is dropped here, so what the binary prints to stdout stays in the test's log. Data
  // and working directory are the same temporary folder, which is also where the screenshot is
  // looked for at the end.
  const std::string command = std::string("cd '") + data.path().string() + "' && '" + ORLAINE_EXE +
                              "' --headless --lang en --data-dir '" + data.path().string() + "' --play-script '" +
                              kScript.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(std::filesystem::exists(data.path() / "exit-panel.png"));
}

// Characters written differently in simplified script: none may show to a
// traditional-Chinese player.
bool HasSimplified(const std::string& text) {
  // Each entry is one character in several UTF-8 bytes, and a plain byte search is enough: one
  // character's encoding never matches across the middle of others. "开始游戏" is caught at 戏, while
  // "開始遊戲" holds none of these and passes. Only the characters listed here are looked for.
  static const char* const kSimplified[] = {"协", "议", "戏", "设", "备", "隐", "读", "并", "进", "广",
                                           "载", "贴", "装", "图", "鉴", "择", "权", "们", "这",
                                           "为", "时", "发", "个", "说", "请", "开", "录", "与"};
  for (const char* c : kSimplified)
    if (text.find(c) != std::string::npos) return true;
  return false;
}

// Texts shown (active) under `root` that use simplified characters.
std::string SimplifiedTextsUnder(eng::Node& root) {
  std::vector<eng::Text*> texts;
  // Inactive texts are collected too and then dropped by the activeInHierarchy test below, so a
  // language variant that is switched off doesn't count.
  root.GetComponentsInChildren(texts, true);
  std::string found;
  for (const eng::Text* t : texts)
    if (t->node().activeInHierarchy() && HasSimplified(t->text)) found += t->node().Path() + ": " + t->text + "\n";
  // Empty when nothing was found; otherwise one "path: text" line for each offender, so a failed
  // EXPECT_EQ against "" prints where to look.
  return found;
}

TEST(TitleScreen, TraditionalChinesePlayersReadTraditionalChineseEverywhere) {
  TempDir data;
  PassFirstRunPrompts(data.path());
  GameHarness game(data.path(), true, eng::SystemLanguage::ChineseTraditional);
  eng::PlayScript script;
  // Start is clicked first without the consent box ticked, so the toast's text can be read; the
  // agreement page is opened after that and stays open for the checks below.
  const auto result = script.RunText(R"(
frames 6
expect CanvasRoot/Canvas/StartPanel(Clone)/BG/cn active
expect CanvasRoot/Canvas/StartPanel(Clone)/BG/Start/Text text=開始遊戲
click CanvasRoot/Canvas/StartPanel(Clone)/BG/Start
wait 0.3
expect CanvasRoot/CanvasTips/Toast(Clone)/Text text=請勾選同意下方的《用戶協議》和《隱私政策》即可進入遊戲
wait 1.5
click CanvasRoot/Canvas/StartPanel(Clone)/DBT/User
frames 2
expect CanvasRoot/Canvas/PrivacyPanel(Clone)/Page/Scroll/Viewport/Content/zh00 text=奧蓮娜換裝 用戶協議
)",
                                     game.host());
  ASSERT_TRUE(result) << result.message;
  // The script has just found this same node active, so Find's result is used without a null
  // check; the component and its sprite are still checked.
  auto* logo = game.Find("CanvasRoot/Canvas/StartPanel(Clone)/BG/cn")->GetComponent<eng::Image>();
  ASSERT_TRUE(logo && logo->sprite);
  EXPECT_EQ(logo->sprite->name(), "logo_tw");
  EXPECT_EQ(SimplifiedTextsUnder(*game.Find("CanvasRoot/Canvas/StartPanel(Clone)")), "");
  EXPECT_EQ(SimplifiedTextsUnder(*game.Find("CanvasRoot/Canvas/PrivacyPanel(Clone)")), "");
  PanelController::Instance().Close("PrivacyPanel");
  // Opened directly instead of by clicks, as only its texts matter here.
  PanelController::Instance().Open<UserPanel>({});
  EXPECT_EQ(SimplifiedTextsUnder(*game.Find("CanvasRoot/Canvas/UserPanel(Clone)")), "");
  PanelController::Instance().Close("UserPanel");
  // The banner and the loading screen, as a new doll's dress screen opens.
  const auto start = script.RunText(
      "click CanvasRoot/Canvas/StartPanel(Clone)/DBT/Check\nclick CanvasRoot/Canvas/StartPanel(Clone)/BG/Start\nframes 3\n",
      game.host());
  // With the consent box now ticked, the same Start button leads on instead of raising the toast.
  // Three frames are few enough that the loading screen is still up.
  ASSERT_TRUE(start) << start.message;
  eng::Node* loading = game.Find("CanvasRoot/CanvasTips/LoadingPanel(Clone)");
  ASSERT_NE(loading, nullptr);
  // Whichever tip the draw shows: each of them.
  eng::Node* tips = loading->Find("BG");
  // SimplifiedTextsUnder skips inactive nodes, so a tip left switched off would go unread.
  for (size_t i = 0; i < tips->childCount(); ++i) tips->child(i)->SetActive(true);
  EXPECT_EQ(SimplifiedTextsUnder(*loading), "");
  // Game time has to pass before the banner is looked for; the loading screen was checked first,
  // while it was still there.
  game.Seconds(1.5);
  ASSERT_NE(game.Find("CanvasRoot/CanvasTips/Banner(Clone)"), nullptr);
  EXPECT_EQ(SimplifiedTextsUnder(*game.Find("CanvasRoot/CanvasTips/Banner(Clone)")), "");
}

}  // namespace
}  // namespace orl::testing
