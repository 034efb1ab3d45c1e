#include "engine/host/app/app_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/host/app/sdl_events.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "engine/time/time.h"
#include "tests/engine/app/app_fixture.h"

namespace eng {
namespace {

// Records what reaches it: pointer presses and releases, escape presses, focus.
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::vector<Vec2> downs, ups;
  int escapes = 0;
  std::vector<bool> focus;
  void OnPointerDown(PointerEventData& d) override { downs.push_back(d.position); }
  void OnPointerUp(PointerEventData& d) override { ups.push_back(d.position); }
  void Update() override { escapes += Input::GetKeyDown("escape"); }
  void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
};

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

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

class AppHostTest : public test::HeadlessAppTest {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    Node* pad = Panel(canvas_, "Pad", {0, 0}, {400, 200});
    recorder_ = pad->AddComponent<Recorder>();
  }
  Recorder* recorder_ = nullptr;
};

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
  EXPECT_FALSE(host_->fullscreen());
  EXPECT_FALSE(Input::GetKeyDown("f11"));
}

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
  EXPECT_EQ(frames, 4);  // the quit is seen in the next frame's input step
  host_->endOfFrameListeners.clear();  // `frames` dies with this test; the host runs them once more at shutdown
}

TEST_F(AppHostTest, VirtualClockRunsSixtyFramesASecond) {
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
  EXPECT_EQ(recorder_->downs[0], (Vec2{295, 115}));
}

TEST_F(AppHostTest, EndOfFrameListenersRunEveryFrameAndAtShutdown) {
  int calls = 0;
  host_->endOfFrameListeners.push_back([&] { ++calls; });
  host_->Tick();
  host_->Tick();
  EXPECT_EQ(calls, 2);
  host_.reset();
  EXPECT_EQ(calls, 3);
}

// Needs a display (run under xvfb-run); skipped without one.
TEST(AppHostWindow, WindowOpensAnswersClicksResizesAndQuits) {
  const char* display = std::getenv("DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!display || !*display || (driver && std::string(driver) == "dummy"))
    GTEST_SKIP() << "no display";
  AppOptions o;
  o.width = 640;
  o.height = 360;
  o.vsync = false;
  AppHost host(o);
  ASSERT_TRUE(host.Init()) << host.error();
  EXPECT_FALSE(host.renderer().isOffscreen());
  EXPECT_GE(Screen::width, 640);
  EXPECT_GE(Screen::height, 360);

  Node* canvas = host.scene().CreateNode("Canvas");
  canvas->AddComponent<Canvas>();
  Node* pad = canvas->CreateChild("Pad");
  pad->rect().SetAnchors({0, 0}, {1, 1});
  pad->rect().SetSizeDelta({0, 0});
  pad->AddComponent<Image>();
  auto* rec = pad->AddComponent<Recorder>();

  SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, 20, 30);
  SDL_PushEvent(&down);
  host.Tick();
  ASSERT_EQ(rec->downs.size(), 1u);
  const float scale = static_cast<float>(Screen::width) / 640.0f;
  EXPECT_NEAR(rec->downs[0].x, 20 * scale, 0.01);
  EXPECT_NEAR(rec->downs[0].y, Screen::height - 30 * scale, 0.01);

  host.Resize(800, 400);
  for (int i = 0; i < 30 && Screen::width < 800; ++i) {
    SDL_Delay(10);
    host.Tick();
  }
  EXPECT_GE(Screen::width, 800);
  EXPECT_GE(Screen::height, 400);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(host.Run(), 0);
  EXPECT_TRUE(host.quitRequested());
}

}  // namespace
}  // namespace eng
