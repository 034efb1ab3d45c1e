/*
 * Runs small text scripts against a headless host and checks that they act on the scene as a
 * player would, and that a failing line stops the script with its number and reason. Run passes
 * the text to a PlayScript, which plays it line by line on the fixture's host; the clicks land in
 * counters and the script's output in said_. The host and counters last for the whole test, so a
 * second Run carries on from where the first left off.
 */
#include "engine/host/app/play_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/picture.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/input/text_focus.h"
#include "engine/time/time.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/app/app_fixture.h"

namespace eng {
namespace {

class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Vec2 pressedAt{}, last{};
  bool began = false, ended = false;
  void OnBeginDrag(PointerEventData& d) override {
    began = true;
    // Keeps the place of the press, since the pointer may already have moved by the time a drag is
    // recognised.
    pressedAt = d.pressPosition;
  }
  void OnDrag(PointerEventData& d) override { last = d.position; }
  void OnEndDrag(PointerEventData& d) override {
    ended = true;
    last = d.position;
  }
};

class KeyAndTextRecorder : public Component, public ITextInputHandler {
 public:
  int escapes = 0;
  std::string typed;
  void Update() override { escapes += Input::GetKeyDown("escape"); }
  // Appends, so the text comes out whole even if it arrives in several pieces.
  void OnTextInput(std::string_view t) override { typed += t; }
  void OnTextEditing(std::string_view, int) override {}
  bool OnTextKey(std::string_view) override { return false; }
  void OnFocusLost() override {}
};

// Screen 400x200, canvas of the same size: Start on the left; Covered under
// Popup on the right; a hidden button; one off the screen; one scrolled out of
// its mask; a label.
class PlayScriptTest : public test::HeadlessAppTest {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    ButtonNode(canvas_, "Start", {-120, 40}, startClicks_);
    ButtonNode(canvas_, "Covered", {100, 0}, coveredClicks_);
    // Created after Covered, so it lies on top: it spans x 10 to 190 on the canvas and the button
    // only 70 to 130.
    Panel(canvas_, "Popup", {100, 0}, {180, 180}, {0, 0, 1, 1});
    Node* hidden = canvas_->CreateChild("Hidden");
    // Only the parent is switched off. The button is inactive through it, and the failure message
    // has to name the parent as the cause.
    hidden->SetActive(false);
    ButtonNode(hidden, "Button", {-120, -60}, hiddenClicks_);
    ButtonNode(canvas_, "Off", {500, 0}, offClicks_);
    Node* viewport = Panel(canvas_, "List", {-120, -60}, {80, 40}, {0.2f, 0.2f, 0.2f, 1});
    // The list's own image takes no presses, so it cannot be reported as the thing covering the
    // row.
    viewport->GetComponent<Image>()->raycastTarget = false;
    viewport->AddComponent<RectMask2D>();
    // The row spans 35 to 65 above the viewport's centre, while the viewport ends at 20. Its
    // centre is still on the screen, at y 100 - 60 + 50 = 90, so only the mask keeps a click away.
    ButtonNode(viewport, "Row", {0, 50}, rowClicks_);  // above the viewport: clipped away
    Node* label = canvas_->CreateChild("Label");
    label->rect().SetAnchoredPosition({-120, 80});
    label->rect().SetSizeDelta({100, 30});
    label->AddComponent<Text>()->text = "Hello 你好";
  }

  // Each line fails, saying why.
  template <size_t N>
  void ExpectEachFails(const std::pair<const char*, const char*> (&lines)[N]) {
    // The message must contain the given reason, so a line that fails for some other cause is
    // caught.
    for (const auto& [line, because] : lines) {
      const auto r = Run(line);
      EXPECT_FALSE(r.ok) << line;
      EXPECT_NE(r.message.find(because), std::string::npos) << r.message;
    }
  }
  PlayScriptResult Run(const std::string& text) {
    PlayScript script;
    // Collects the output of all runs in a test, one line each, so a later check covers every one
    // of them.
    script.output = [this](std::string_view line) { said_ += std::string(line) + "\n"; };
    script.screenshotDir = dir_;
    return script.RunText(text, *host_);
  }
  void TearDown() override {
    // Does nothing when no screenshot was taken and the directory was never made.
    std::filesystem::remove_all(dir_);
    HeadlessAppTest::TearDown();
  }

  int startClicks_ = 0, coveredClicks_ = 0, hiddenClicks_ = 0, offClicks_ = 0, rowClicks_ = 0;
  std::string said_;
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("h8_play_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
};

TEST_F(PlayScriptTest, ClickReachesAVisibleButtonThroughTheEventQueue) {
  const auto r = Run("click Canvas/Start\nclick Canvas/Start\n");
  EXPECT_TRUE(r.ok) << r.message;
  // Two clicks in a row count as two, so the first must be released before the second begins.
  EXPECT_EQ(startClicks_, 2);
}

TEST_F(PlayScriptTest, ClickThatCannotReachItsTargetFailsWithLineAndReason) {
  struct Case {
    std::string line;
    std::string because;
  };
  const Case cases[] = {
      {"click Canvas/Covered", "covered by Canvas/Popup"},
      {"click Canvas/Hidden/Button", "inactive (Canvas/Hidden is inactive)"},
      {"click Canvas/Off", "outside the screen"},
      {"click Canvas/List/Row", "clipped away by a mask"},
      {"click Canvas/Nowhere", "no node at Canvas/Nowhere"},
      {"press Canvas/Covered", "covered by Canvas/Popup"},
      {"drag Canvas/Hidden/Button 10 0", "inactive"},
  };
  for (const Case& c : cases) {
    const auto r = Run("# a comment\n\nlog before\n" + c.line + "\nlog after\n");
    EXPECT_FALSE(r.ok) << c.line;
    EXPECT_EQ(r.line, 4) << c.line;
    EXPECT_NE(r.message.find("line 4: " + c.line), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(c.because), std::string::npos) << r.message;
  }
  EXPECT_EQ(said_.find("after"), std::string::npos);  // stopped at the failure
  // A refused click must not reach the button anyway, so the targets' counters stay at zero.
  EXPECT_EQ(coveredClicks_ + hiddenClicks_ + offClicks_ + rowClicks_, 0);
}

TEST_F(PlayScriptTest, ExpectationsOnActivityExistenceAndText) {
  // "exists" holds for an inactive node too, and "missing" is its opposite. "text=" takes the rest
  // of the line, spaces included, and compares the whole text: "Hello" alone fails below.
  EXPECT_TRUE(Run("expect Canvas/Start active\n"
                  "expect Canvas/Hidden/Button inactive\n"
                  "expect Canvas/Hidden/Button exists\n"
                  "expect Canvas/Gone missing\n"
                  "expect Canvas/Label text=Hello 你好\n")
                  .ok);
  const std::pair<const char*, const char*> failing[] = {
      {"expect Canvas/Hidden/Button active", "is inactive (Canvas/Hidden is inactive)"},
      {"expect Canvas/Start inactive", "is active"},
      {"expect Canvas/Gone exists", "no node at Canvas/Gone"},
      {"expect Canvas/Start missing", "found Canvas/Start"},
      {"expect Canvas/Label text=Hello", "shows \"Hello 你好\", expected \"Hello\""},
      {"expect Canvas/Popup text=x", "has no text"},
      {"expect Canvas/Start visible", "unknown expectation"},
  };
  ExpectEachFails(failing);
}

TEST_F(PlayScriptTest, WaitAndFramesAdvanceTheVirtualClock) {
  const int64_t before = Time::frameCount();
  ASSERT_TRUE(Run("frames 3\nwait 0.5\nwait 0\nwait 0.1").ok);
  // At 60 frames a second, 0.5 s is 30 frames and 0.1 s is 6; waiting 0 runs no frame.
  EXPECT_EQ(Time::frameCount() - before, 3 + 30 + 0 + 6);
}

TEST_F(PlayScriptTest, MalformedLinesFail) {
  for (const char* line : {"wait", "wait -1", "wait soon", "frames 2.5", "frames -3", "click", "drag Canvas/Start 10",
                           "drag Canvas/Start a b", "focus away", "screenshot", "key", "release", "jump Canvas/Start"}) {
    const auto r = Run(line);
    EXPECT_FALSE(r.ok) << line;
    EXPECT_EQ(r.line, 1) << line;
  }
}

TEST_F(PlayScriptTest, DragMovesThePointerByLayoutUnits) {
  Node* handle = Panel(canvas_, "Handle", {-20, 60}, {30, 30});
  auto* rec = handle->AddComponent<DragRecorder>();
  const auto r = Run("drag Canvas/Handle 60 -20");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(rec->began);
  EXPECT_TRUE(rec->ended);
  // The canvas centre is at (200, 100) on the screen, so the handle at (-20, 60) is pressed at
  // (180, 160).
  EXPECT_EQ(rec->pressedAt, (Vec2{180, 160}));  // the handle's centre on screen
  // Canvas and screen have the same size, so one layout unit is one pixel; the -20 moves the
  // pointer down, as y points up.
  EXPECT_NEAR(rec->last.x - rec->pressedAt.x, 60, 0.01);
  EXPECT_NEAR(rec->last.y - rec->pressedAt.y, -20, 0.01);
  EXPECT_FALSE(host_->events().pointerHeld());
}

TEST_F(PlayScriptTest, PressHoldsThePointerUntilReleased) {
  ASSERT_TRUE(Run("press Canvas/Start\nframes 5\nexpect Canvas/Start active\n").ok);
  // The script's end lets go: the press becomes one click.
  EXPECT_EQ(startClicks_, 1);
  EXPECT_FALSE(host_->events().pointerHeld());

  PlayScript script;
  script.output = [](std::string_view) {};
  ASSERT_TRUE(script.RunText("press Canvas/Start\nrelease\nclick Canvas/Start", *host_).ok);
  // One click from the first script, one from press and release, and one from the click command.
  // That last one also shows that release left the pointer free.
  EXPECT_EQ(startClicks_, 3);
}

TEST_F(PlayScriptTest, KeysTextAndFocus) {
  auto* rec = canvas_->AddComponent<KeyAndTextRecorder>();
  // Typed text goes to the component holding the text focus, so this has to be set before the
  // script runs.
  TextFocus::Set(rec);
  std::vector<bool> focus;
  host_->focusListeners.push_back([&](bool f) { focus.push_back(f); });
  const auto r = Run("key escape\ntype 你好 world\nfocus lost\nfocus gained\nfocus gained");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(rec->escapes, 1);
  EXPECT_EQ(rec->typed, "你好 world");
  // The second "focus gained" changes nothing and is not reported.
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  // The recorder goes with the host's scene, so the focus must not keep pointing at it.
  TextFocus::Clear();
  host_->focusListeners.clear();  // `focus` dies with this test; the host's end is a focus loss
}

TEST_F(PlayScriptTest, ExpectPictureNamesWhatAnImageShows) {
  // The name given to the picture, "dot", is what "picture=" is compared with. Popup has an image
  // but no sprite and therefore shows "nothing".
  canvas_->Find("Start")->GetComponent<Image>()->sprite = Picture::FromPixels(1, 1, {0xFFFFFFFFu}, "dot");
  EXPECT_TRUE(Run("expect Canvas/Start picture=dot\n").ok);
  const std::pair<const char*, const char*> failing[] = {
      {"expect Canvas/Start picture=other", "shows picture \"dot\", expected \"other\""},
      {"expect Canvas/Popup picture=dot", "shows picture \"nothing\""},
      {"expect Canvas/Label picture=dot", "has no image"},
  };
  ExpectEachFails(failing);
}

// Counts the frames in which a chord went down.
class ChordRecorder : public Component {
 public:
  int undo = 0, redo = 0;
  void Update() override {
    undo += Input::GetKeyDown("ctrl+z");
    redo += Input::GetKeyDown("ctrl+shift+z");
  }
};

TEST_F(PlayScriptTest, KeyChordsAreRecordedUnderTheHostsNames) {
  auto* rec = canvas_->AddComponent<ChordRecorder>();
  const auto r = Run("key ctrl+z\nkey Ctrl+Z\nkey shift+ctrl+z\nkey z\n");
  ASSERT_TRUE(r.ok) << r.message;
  // "ctrl+z" and "Ctrl+Z" are the same chord, so case does not matter. The chord with shift counts
  // only as redo, although typed as shift+ctrl, and a plain z counts as neither.
  EXPECT_EQ(rec->undo, 2);
  EXPECT_EQ(rec->redo, 1);
}

TEST_F(PlayScriptTest, ScreenshotWritesAnOpaquePngOfTheScreen) {
  const auto r = Run("log taking it\nscreenshot shots/first.png\n");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_NE(said_.find("taking it"), std::string::npos);
  std::ifstream in(dir_ / "shots/first.png", std::ios::binary);
  ASSERT_TRUE(in);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string png = bytes.str();
  // The checks read the PNG header: 8 signature bytes, 8 for the chunk's length and type, 4 each
  // for width and height, then the bit depth at 24 and the colour type at 25.
  ASSERT_GT(png.size(), 26u);
  EXPECT_EQ(static_cast<unsigned char>(png[25]), 2);  // RGB, no alpha
  auto picture = Picture::FromPngBytes(png, "shot");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 400);
  EXPECT_EQ(picture->height(), 200);
  // The blue popup is at screen x 110..290; the picture's rows run top-down.
  const uint32_t texel = picture->Raster()->Texel(300, 100);
  // Looks at the texel's bytes as stored, red first and blue third. The point is the popup's
  // centre, 200 + 100 across and 100 down, and the popup is pure blue.
  const auto* px = reinterpret_cast<const uint8_t*>(&texel);
  EXPECT_EQ(px[2], 255);
  EXPECT_EQ(px[0], 0);
}

TEST_F(PlayScriptTest, MissingScriptFileFails) {
  PlayScript script;
  // An unreadable script comes back as a failed result with a message, just like a failing line.
  const auto r = script.RunFile(dir_ / "nope.play", *host_);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace eng
