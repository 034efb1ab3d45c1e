// The monkey's short run: seeded random input from a fresh install (the age
// prompt, the guide and all) over every screen, with no error logged. It runs
// as ctest's "monkey" of its own, and so under AddressSanitizer and UBSan in CI;
// bench/monkey.sh runs the long one.
#include "engine/host/app/monkey.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

// At least this many frames, and on (up to three times as many) until every
// screen below has opened, so that a changed route through the content does
// not need a new seed.
constexpr long long kFrames = MONKEY_FRAMES;
constexpr long long kMostFrames = 3 * kFrames;
// The title, the first-run prompts, every screen and window that leads on.
const char* const kScreens[] = {"StartPanel", "PrivacyPanel", "AgePanel", "GuidePanel", "DressPanel",
                                "BookPanel", "RoomPanel", "DicePanel", "selectPanel", "PlotGuidePanel",
                                "contactPanel", "MatrixPanel", "UserPanel", "ExitPanel"};

bool AllScreensOpened(const eng::MonkeyReport& report) {
  for (const char* screen : kScreens)
    if (!report.screens.contains(screen)) return false;
  return true;
}

TEST(Monkey, RandomInputReachesEveryScreenWithoutAnError) {
  GameHarness game({}, true, eng::SystemLanguage::English, {1280, 720});
  eng::Monkey monkey(game.host(), 6);
  monkey.drawEvery = 30;  // the harness does not draw by itself
  monkey.enough = [](const eng::MonkeyReport& r) { return r.frames >= kFrames && AllScreensOpened(r); };
  const eng::MonkeyReport report = monkey.Run(kMostFrames);
  std::string screens;
  for (const std::string& s : report.screens) screens += s + " ";
  std::printf("monkey: %lld frames, %lld actions, %lld quits refused; screens: %s\n", report.frames, report.actions,
              report.quitsRefused, screens.c_str());
  EXPECT_GE(report.frames, kFrames);
  for (const char* screen : kScreens) EXPECT_TRUE(report.screens.contains(screen)) << screen << " never opened";
  for (const std::string& e : report.errors) ADD_FAILURE() << "error logged: " << e;
}

}  // namespace
}  // namespace orl::testing
