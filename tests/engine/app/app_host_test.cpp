/*
 * Drives the application host frame by frame and checks what input, focus, signals, quitting,
 * resizing and the saved window state lead to. The AppHostTest cases run on the fixture's 400x200
 * headless host: an SDL event is handed in or queued, a Tick dispatches it, and a Recorder on a
 * screen-sized pad keeps what arrived. Listeners that capture a test's locals must be cleared, or
 * the host ended, before those locals go, because the host calls them once more at shutdown. The
 * AppHostWindow cases build their own host with a real window and skip when there is no display.
 */
#include "engine/host/app/app_host.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/host/app/screenshot.h"
#include "engine/host/app/sdl_events.h"
#include "engine/host/window_settings.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "engine/time/time.h"
#include "tests/engine/app/app_fixture.h"
#include "tests/engine/host/temp_dir.h"

namespace eng {

// gtest shows the settings in failures by this.
void PrintTo(const WindowSettings& s, std::ostream* out) { *out << s.Format(); }

namespace {

// Records what reaches it: pointer presses and releases, escape presses, focus.
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::vector<Vec2> downs, ups;
  int escapes = 0;
  // One entry per call, so a change reported twice shows up as an extra element.
  std::vector<bool> focus;
  void OnPointerDown(PointerEventData& d) override { downs.push_back(d.position); }
  void OnPointerUp(PointerEventData& d) override { ups.push_back(d.position); }
  // Adds one for a frame in which the key went down; a key that is merely held must not add more.
  void Update() override { escapes += Input::GetKeyDown("escape"); }
  void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
};

// x and y are SDL window coordinates, counted from the top left with y growing downwards.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL sends further key-down events while a key is held and marks them with `repeat`.
SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Puts a pad over the whole 400x200 canvas, so a press anywhere on the screen has the Recorder as
// its target.
class AppHostTest : public test::HeadlessAppTest {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    Node* pad = Panel(canvas_, "Pad", {0, 0}, {400, 200});
    recorder_ = pad->AddComponent<Recorder>();
  }
  // Belongs to the host's scene: once host_ is reset it must not be used until SetUp has filled it
  // again.
  Recorder* recorder_ = nullptr;
};

// No frame has run yet, so the screen size and a picture of it must be available straight after
// Init.
TEST_F(AppHostTest, HeadlessTargetIsTheScreen) {
  EXPECT_TRUE(host_->headless());
  EXPECT_TRUE(host_->renderer().isOffscreen());
  EXPECT_EQ(Screen::width, 400);
  EXPECT_EQ(Screen::height, 200);
  auto shot = host_->Capture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 400);
  EXPECT_EQ(shot->height(), 200);
}

TEST_F(AppHostTest, MousePressesArriveInScreenPixelsWithYUp) {
  SdlEvents::Handle(*host_, MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
  SdlEvents::Handle(*host_, MouseButton(SDL_MOUSEBUTTONUP, 300, 190));
  SdlEvents::Handle(*host_, MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));  // not the pointer
  EXPECT_TRUE(recorder_->downs.empty());  // dispatched in the frame's input step
  host_->Tick();
  ASSERT_EQ(recorder_->downs.size(), 1u);
  // y is flipped against the screen height: 200 - 50 = 150 here, and 200 - 190 = 10 for the
  // release.
  EXPECT_EQ(recorder_->downs[0], (Vec2{100, 150}));
  ASSERT_EQ(recorder_->ups.size(), 1u);
  EXPECT_EQ(recorder_->ups[0], (Vec2{300, 10}));
}

TEST_F(AppHostTest, EscapeIsTheBackKeyOncePerPress) {
  SdlEvents::Handle(*host_, Key(SDLK_ESCAPE));
  SdlEvents::Handle(*host_, Key(SDLK_ESCAPE, /*repeat=*/true));  // held down: not a new press
  host_->Tick();
  EXPECT_EQ(recorder_->escapes, 1);
  host_->Tick();
  EXPECT_EQ(recorder_->escapes, 1);
  SdlEvents::Handle(*host_, Key(SDLK_AC_BACK));  // Android's back key
  host_->Tick();
  EXPECT_EQ(recorder_->escapes, 2);
}

TEST_F(AppHostTest, F11IsNotAGameKeyAndIsHarmlessHeadless) {
  SdlEvents::Handle(*host_, Key(SDLK_F11));
  host_->Tick();
  // There is no window to enlarge, so the state must stay off rather than claim a change.
  EXPECT_FALSE(host_->fullscreen());
  EXPECT_FALSE(Input::GetKeyDown("f11"));
}

// Two lost events and a direct SetFocus(false) make one report, because only a change of state is
// passed on; both routes therefore have to share the same state.
TEST_F(AppHostTest, FocusChangesReachListenersAndComponentsOnce) {
  std::vector<bool> heard;
  host_->focusListeners.push_back([&](bool f) { heard.push_back(f); });
  SdlEvents::Handle(*host_, WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  SdlEvents::Handle(*host_, WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  host_->SetFocus(false);
  SdlEvents::Handle(*host_, WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_EQ(recorder_->focus, (std::vector<bool>{false, true}));
  EXPECT_TRUE(host_->hasFocus());
  host_->focusListeners.clear();  // `heard` dies with this test; the host's end is a focus loss
}

TEST_F(AppHostTest, TheEndOfTheRunIsALastFocusLossBeforeTheLastSave) {
  // Whatever is kept on focus loss is kept on every quit too, before the end-of-frame save.
  for (bool focusedAtTheEnd : {true, false}) {
    SCOPED_TRACE(focusedAtTheEnd ? "focused" : "already in the background");
    // Shared with the listeners, which hold their own copies of the pointer, so the log can still
    // be written while the host is being destroyed.
    auto events = std::make_shared<std::vector<std::string>>();
    host_->focusListeners.push_back([events](bool f) { events->push_back(f ? "listener: gained" : "listener: lost"); });
    host_->endOfFrameListeners.push_back([events] { events->push_back("end of frame"); });
    if (!focusedAtTheEnd) host_->SetFocus(false);
    // Drops the loss reported by SetFocus(false) just above, leaving only what the shutdown itself
    // reports.
    events->clear();
    host_->RequestQuit();
    host_.reset();
    const std::vector<std::string> lastFocusLoss = {"listener: lost", "end of frame"};
    // A host already in the background has no focus left to lose, so only the end-of-frame call
    // remains.
    EXPECT_EQ(*events, focusedAtTheEnd ? lastFocusLoss : std::vector<std::string>{"end of frame"});
    // Builds a new host for the next pass, and after the last pass for TearDown.
    SetUp();
  }
}

TEST_F(AppHostTest, TerminateAndInterruptSignalsEndTheRunLikeAQuit) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    ASSERT_FALSE(host_->quitRequested());
    // raise returns only after the signal handler has run, so the request is already noted when
    // Tick looks for it. With the default handling the signal would end the test process instead.
    std::raise(signal);
    host_->Tick();
    EXPECT_TRUE(host_->quitRequested());
    // A requested quit stays set on its host, so the second signal needs a fresh one to prove
    // anything.
    host_.reset();
    SetUp();
  }
}

TEST_F(AppHostTest, QuitEventEndsTheRun) {
  int frames = 0;
  host_->endOfFrameListeners.push_back([&] {
    if (++frames == 3) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
  EXPECT_EQ(host_->Run(), 0);
  EXPECT_TRUE(host_->quitRequested());
  // The quit is pushed at the end of frame 3, and frame 4 still runs through to its end-of-frame
  // listeners before Run returns, hence 4 and not 3.
  EXPECT_EQ(frames, 4);  // the quit is seen in the next frame's input step
  host_->endOfFrameListeners.clear();  // `frames` dies with this test; the host runs them once more at shutdown
}

TEST_F(AppHostTest, VirtualClockRunsSixtyFramesASecond) {
  // Time moves by a fixed 1/60 s per Tick however long the loop really takes, so 60 ticks make one
  // second. The exact frame count also needs a new host to start from zero.
  for (int i = 0; i < 60; ++i) host_->Tick();
  EXPECT_EQ(Time::frameCount(), 60);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-6);
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 60.0, 1e-6);
}

TEST_F(AppHostTest, ResizingTheHeadlessTargetResizesTheScreen) {
  host_->Resize(300, 120);
  EXPECT_EQ(Screen::width, 300);
  EXPECT_EQ(Screen::height, 120);
  host_->Tick();
  auto shot = host_->Capture();
  EXPECT_EQ(shot->width(), 300);
  EXPECT_EQ(shot->height(), 120);
  // The full-screen pad follows the canvas: a press in the new corner reaches it.
  canvas_->FindChild("Pad")->rect().SetSizeDelta({300, 120});
  SdlEvents::Handle(*host_, MouseButton(SDL_MOUSEBUTTONDOWN, 295, 5));
  host_->Tick();
  ASSERT_EQ(recorder_->downs.size(), 1u);
  // The flip uses the new height: 120 - 5 = 115. With the old height of 200 it would give 195.
  EXPECT_EQ(recorder_->downs[0], (Vec2{295, 115}));
}

TEST_F(AppHostTest, EndOfFrameListenersRunEveryFrameAndAtShutdown) {
  int calls = 0;
  host_->endOfFrameListeners.push_back([&] { ++calls; });
  host_->Tick();
  host_->Tick();
  EXPECT_EQ(calls, 2);
  // Ending the host while `calls` is still alive makes the third call observable and leaves no
  // listener behind with a dead reference.
  host_.reset();
  EXPECT_EQ(calls, 3);
}

// Goes by the X11 variable DISPLAY: unset or empty means no display, and so does SDL's dummy
// driver even when DISPLAY is set.
bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return display && *display && !(driver && std::string(driver) == "dummy");
}

// Runs frames until the screen is at least w x h pixels (the window system answers a
// resize a little later).
void TickUntilScreenIsAtLeast(AppHost& host, int w, int h) {
  // Gives up silently after 50 rounds, about half a second of delays, so the caller has to check
  // the size itself.
  for (int i = 0; i < 50 && (Screen::width < w || Screen::height < h); ++i) {
    SDL_Delay(10);
    host.Tick();
  }
}

// Runs frames for a fifth of a second, so the window system's answers arrive.
void Settle(AppHost& host) {
  for (int i = 0; i < 20; ++i) {
    SDL_Delay(10);
    host.Tick();
  }
}

// The AppHostWindow tests need a display (run under xvfb-run); skipped without one.
TEST(AppHostWindow, WindowOpensAnswersClicksResizesAndQuits) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  AppOptions o;
  o.width = 640;
  o.height = 360;
  o.vsync = false;
  AppHost host(o);
  ASSERT_TRUE(host.Init()) << host.error();
  EXPECT_FALSE(host.renderer().isOffscreen());
  // At least, not exactly: the screen is counted in pixels, which can outnumber the window's units
  // on a dense display.
  EXPECT_GE(Screen::width, 640);
  EXPECT_GE(Screen::height, 360);

  Node* canvas = host.scene().CreateNode("Canvas");
  canvas->AddComponent<Canvas>();
  Node* pad = canvas->CreateChild("Pad");
  // Anchored to opposite corners with no extra size, the pad keeps covering the canvas whatever
  // size the window gets.
  pad->rect().SetAnchors({0, 0}, {1, 1});
  pad->rect().SetSizeDelta({0, 0});
  pad->AddComponent<Image>();
  auto* rec = pad->AddComponent<Recorder>();

  SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, 20, 30);
  SDL_PushEvent(&down);
  host.Tick();
  ASSERT_EQ(rec->downs.size(), 1u);
  // Mouse events come in window units and the recorder sees pixels. On a screen 1280 pixels wide
  // the scale is 2, so the press at (20, 30) arrives at x 40 and 60 pixels below the top.
  const float scale = static_cast<float>(Screen::width) / 640.0f;
  EXPECT_NEAR(rec->downs[0].x, 20 * scale, 0.01);
  EXPECT_NEAR(rec->downs[0].y, Screen::height - 30 * scale, 0.01);

  host.Resize(800, 400);
  TickUntilScreenIsAtLeast(host, 800, 400);
  EXPECT_GE(Screen::width, 800);
  EXPECT_GE(Screen::height, 400);

  // Queued before Run starts, otherwise the loop would have nothing to end it.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(host.Run(), 0);
  EXPECT_TRUE(host.quitRequested());
}

TEST(AppHostWindow, TheWindowIsRememberedWhenFocusGoesAndAtShutdown) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  test::TempDir dir;
  const auto file = dir / "window.ini";
  AppOptions o;
  o.width = 640;
  o.height = 360;
  o.vsync = false;
  o.windowSettingsFile = file;
  {
    // The inner block ends this host, so that the last check reads what was written by the time of
    // shutdown.
    AppHost host(o);
    ASSERT_TRUE(host.Init()) << host.error();
    host.Tick();
    EXPECT_FALSE(std::filesystem::exists(file));  // nothing changed yet

    host.Resize(800, 450);
    Settle(host);
    // Losing focus is enough to write the file; the host is still running when it is read.
    host.SetFocus(false);
    EXPECT_EQ(WindowSettings::Load(file), (WindowSettings{800, 450, false}));

    // Focus has to come back first, so that the host's end is a focus loss again.
    host.SetFocus(true);
    host.SetFullscreen(true);
    if (!host.fullscreen()) GTEST_SKIP() << "the display has no full screen";
    Settle(host);  // the window takes the screen's size
  }
  // Full screen, and the size to come back to is the window's, not the screen's.
  EXPECT_EQ(WindowSettings::Load(file), (WindowSettings{800, 450, true}));
}

TEST(AppHostWindow, TheIconIsShownAndABadOneIsNoObstacle) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  test::TempDir dir;
  std::vector<uint32_t> pixels(32 * 32, 0xff8080f0u);
  auto picture = Picture::FromPixels(32, 32, pixels, "icon");
  std::string error;
  ASSERT_TRUE(WriteScreenshot(*picture, dir / "icon.png", error, PngChannels::Rgba)) << error;
  // Begins with the PNG signature and goes on with junk, so the file passes for a PNG until it is
  // actually decoded.
  test::WriteFile(dir / "broken.png", "\x89PNG\r\n\x1a\nnot really");

  // Init must succeed for all three, including the file that was never written; only hasIcon tells
  // them apart.
  for (const auto& [name, shown] : {std::pair{"icon.png", true}, {"broken.png", false}, {"missing.png", false}}) {
    AppOptions o;
    o.width = 320;
    o.height = 180;
    o.vsync = false;
    o.icon = dir / name;
    AppHost host(o);
    ASSERT_TRUE(host.Init()) << name << ": " << host.error();
    EXPECT_EQ(host.hasIcon(), shown) << name;
  }
}

}  // namespace
}  // namespace eng
