// The panel framework on the real game: cache policies, the loading path,
// press feedback and the standard panels.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/boot/game_lanuch.h"
#include "game/core/loading_panel.h"
#include "game/core/panel_controller.h"
#include "game/core/toast_tip.h"
#include "tests/game/logic/game_harness.h"

namespace orl {
namespace {

using testing::GameHarness;

// A panel opened behind the loading panel, recording when its steps run.
class SlowPanel : public PanelBase {
  ORL_PANEL(SlowPanel)
 public:
  // Static, so the test can read them without holding the panel; they also outlive each test,
  // which is why a test that counts must first set inits back to 0.
  static inline int inits = 0;
  static inline int64_t initedFrame = -1, shownFrame = -1;
  void OnInit() override {
    layoutPath = "Panel/PrivacyPanel";
    // Sends Open down the loading path: Inited and OnShow then run frames after Open has returned,
    // not inside the call.
    isLoading = true;
    ++inits;
  }
  void Inited() override { initedFrame = eng::Time::frameCount(); }
  void OnShow(const PanelArgs&) override { shownFrame = eng::Time::frameCount(); }
};

class Panels : public ::testing::Test {
 protected:
  // Start-up does one step per frame, steps 0 to 4, so six frames leave the panel framework ready
  // and StartPanel open.
  void SetUp() override { game.Frames(6); }
  PanelController& panels() { return PanelController::Instance(); }
  std::string ToastText() {
    auto* text = game.Find("CanvasRoot/CanvasTips/Toast(Clone)/Text");
    return text ? text->GetComponent<eng::Text>()->text : "<none>";
  }
  GameHarness game;
};

TEST_F(Panels, ToastIsReusedWithinFiveSecondsOfClosingAndMadeAnewAfter) {
  auto* first = panels().Open<ToastTip>({ToastType::Text, 42});
  EXPECT_EQ(ToastText(), "42");
  // The handle turns false when the panel is destroyed; the raw pointer would dangle, so the check
  // after the destruction goes through the handle.
  eng::Handle<PanelBase> handle = first;
  game.Seconds(1.2);  // slid in (0.1 s) and shown (1 s): closed and cached
  EXPECT_TRUE(first->isCaching);
  // The toast closed at about 1.1 s, so it has now been cached for some 3.1 s, inside the five.
  game.Seconds(3);
  EXPECT_EQ(panels().Open<ToastTip>({ToastType::LangID, 10090}), first);
  EXPECT_FALSE(first->isCaching);
  // The reopened toast closes after 1.1 s again, which leaves about 6.1 s in the cache.
  game.Seconds(1.2 + 6);
  EXPECT_FALSE(handle);  // destroyed 5 s after closing
  EXPECT_FALSE(panels().IsOpen("ToastTip"));
  auto* fresh = panels().Open<ToastTip>({ToastType::Text, std::string("again")});
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(ToastText(), "again");
}

TEST_F(Panels, SecondToastReplacesTheTextAndItsTimer) {
  panels().Open<ToastTip>({ToastType::Text, std::string("one")});
  game.Seconds(0.5);
  panels().Open<ToastTip>({ToastType::Text, std::string("two")});
  EXPECT_EQ(ToastText(), "two");
  // Now 1.5 s after the first open, past its 1.1 s, but only 1.0 s after the second: a surviving
  // first timer would have closed the toast by here.
  game.Seconds(1.0);
  EXPECT_FALSE(panels().Registered("ToastTip")->isCaching);  // the first timer no longer closes it
  game.Seconds(0.2);
  EXPECT_TRUE(panels().Registered("ToastTip")->isCaching);  // 1.1 s after the second open
}

TEST_F(Panels, LoadingPathShowsTheLoadingPanelForOneSecond) {
  SlowPanel::inits = 0;
  const int64_t opened = eng::Time::frameCount();
  panels().Open<SlowPanel>({});
  panels().Open<SlowPanel>({});  // a double click while loading makes no second panel
  EXPECT_TRUE(panels().IsOpen("LoadingPanel"));
  EXPECT_FALSE(panels().IsOpen("SlowPanel"));
  game.Seconds(1.1);
  EXPECT_EQ(SlowPanel::inits, 1);
  // Frames measure the loading second, at 60 to the second: Inited comes halfway, near frame 30,
  // and OnShow near frame 60, each with one frame of tolerance.
  EXPECT_NEAR(static_cast<double>(SlowPanel::initedFrame - opened), 30, 1);
  EXPECT_NEAR(static_cast<double>(SlowPanel::shownFrame - opened), 60, 1);
  EXPECT_TRUE(panels().IsOpen("SlowPanel"));
  EXPECT_FALSE(panels().IsOpen("LoadingPanel"));
  // inits counts panels; this counts the layouts under the canvas, so a second copy left by the
  // double click would show here.
  int layouts = 0;
  for (auto& child : game.Find("CanvasRoot/Canvas")->children()) layouts += child->name() == "PrivacyPanel(Clone)";
  EXPECT_EQ(layouts, 1);
}

TEST_F(Panels, PressFeedbackShrinksToNinetyPercentAndRunsTheCallbackAfterwards) {
  auto* toast = panels().Open<ToastTip>({ToastType::Text, std::string("x")});
  eng::Node* node = game.Find("CanvasRoot/CanvasTips/Toast(Clone)/Text");
  auto* button = node->AddComponent<eng::Button>();
  // Starting from 1.2 instead of 1 shows that the shrink is relative, 1.2 * 0.9 = 1.08, and that
  // the end restores the button's own scale.
  node->rect().SetLocalScale({1.2f, 1.2f, 1});
  int calls = 0;
  toast->OnClickEventForButton(*button, [&] { ++calls; });
  button->Press();
  game.Seconds(0.1);
  EXPECT_NEAR(node->rect().localScale().x, 1.08f, 0.01f);
  EXPECT_EQ(calls, 0);
  game.Seconds(0.1);
  game.Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(node->rect().localScale().x, 1.2f);
}

TEST_F(Panels, ClosingAnUnregisteredNameDoesNothing) {
  EXPECT_NO_THROW(panels().Close("NoSuchPanel"));
  // A panel that is open must stay open, so the unknown name may not close something else.
  EXPECT_TRUE(panels().IsOpen("StartPanel"));
}

class Broken : public PanelBase {
  ORL_PANEL(Broken)
 public:
  void OnInit() override { layoutPath = "Panel/NoSuchLayout"; }
};

TEST_F(Panels, MissingLayoutAbandonsTheOpenAndLeavesNothing) {
  // A panel object left on the root by the failed open would raise this count.
  const size_t components = panels().root()->components().size();
  EXPECT_THROW(panels().Open<Broken>({}), ContentError);
  // The frame gives a removal that is put off to the frame's end time to happen before the count
  // is compared.
  game.Frames(1);
  EXPECT_EQ(panels().root()->components().size(), components);
  EXPECT_FALSE(panels().IsOpen("Broken"));
}

}  // namespace
}  // namespace orl
