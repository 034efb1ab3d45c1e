#pragma once
// The desktop application host: SDL set-up, the window (or a headless
// off-screen target), the scene with its event system and frame loop, and the
// translation of SDL's events into the engine's (pointer in screen pixels with
// y up, keys by name, text input, focus, quit, resize, F11 fullscreen). SDL
// stays behind this header: engine/host/app/sdl_events.h is its SDL side.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/remembered_window.h"
#include "engine/render/draw_pass.h"
#include "engine/scene/scene.h"

namespace eng {

class Clock;
class EventSystem;
class FrameLoop;
class Picture;
class Renderer;

struct AppOptions {
  // Software renderer into an off-screen surface, no window; addresses the
  // game opens are recorded instead of opened (engine/host/open_url.h).
  bool headless = false;
  int width = 1280;       // window size in points (headless: pixels)
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // Fixed 1/60 s frames instead of the real clock (headless runs and scripts).
  bool virtualClock = false;
  std::string title = "Orlaine";
  // A PNG shown as the window's icon; one that cannot be read leaves the
  // system's default icon (with a warning).
  std::filesystem::path icon;
  // Names the window to the desktop (the X11 class, the Wayland app id), so
  // that the desktop entry of the same name gives it its icon and name. Empty:
  // SDL's default; a value already set in SDL_VIDEO_X11_WMCLASS or
  // SDL_VIDEO_WAYLAND_WMCLASS wins.
  std::string appId;
  // Where the window's size and full-screen state are kept between runs
  // (WindowSettings); written on focus loss and at shutdown when they changed.
  // Empty: not kept.
  std::filesystem::path windowSettingsFile;
  Color background{0, 0, 0, 1};
  // Draw every frame. Tests that only look at state turn it off: layout still
  // runs every frame, and Capture() draws on demand.
  bool drawFrames = true;
};

class AppHost {
 public:
  explicit AppHost(AppOptions options);
  ~AppHost();
  AppHost(const AppHost&) = delete;
  AppHost& operator=(const AppHost&) = delete;

  // Starts SDL and opens the window or the off-screen target; false (with a
  // message in error()) when that cannot be done.
  bool Init();
  const std::string& error() const { return error_; }
  const AppOptions& options() const { return options_; }

  Scene& scene() { return *scene_; }
  EventSystem& events() { return *events_; }
  FrameLoop& loop() { return *loop_; }
  Renderer& renderer() { return *renderer_; }
  DrawPass& drawPass() { return drawPass_; }
  bool headless() const { return options_.headless; }

  // Runs frames until a quit is requested; the exit status.
  int Run();
  // One frame: input, update, ..., render, end of frame.
  void Tick();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Plays on after a quit was asked for (the monkey, which must not end early).
  void CancelQuit() { quitRequested_ = false; }

  // Focus lost (false) and regained (true): the listeners run, then every
  // active component hears OnApplicationFocus. Repeats of the same state are
  // dropped. Scripts and tests call it directly. The host's end is a last
  // focus loss, so what is saved on focus loss is saved on every quit.
  void SetFocus(bool hasFocus);
  bool hasFocus() const { return hasFocus_; }
  std::vector<std::function<void(bool)>> focusListeners;
  // Run at the end of every frame (the game flushes its preferences) and once
  // more when the host shuts down.
  std::vector<std::function<void()>> endOfFrameListeners;

  // Window: fullscreen on the desktop's resolution, or back to the window.
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  // Resizes the window (points) or the off-screen target (pixels).
  void Resize(int width, int height);
  // Whether the window shows the icon of AppOptions::icon.
  bool hasIcon() const { return hasIcon_; }

  // The current scene drawn at the screen's size and read back.
  std::shared_ptr<Picture> Capture();

  // Translates every queued SDL event (SdlEvents::Handle, one at a time).
  void PumpEvents();

 private:
  friend class SdlEvents;
  struct Window;  // the SDL window

  void UpdateScreenMetrics();
  void ShowIcon();
  void NoteWindowSize();
  Vec2 ToScreen(int x, int y) const;
  void SyncTextInput();
  void Render();
  void EndOfFrame();

  AppOptions options_;
  std::string error_;
  bool sdlStarted_ = false;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<FrameLoop> loop_;
  DrawPass drawPass_;
  bool quitRequested_ = false;
  bool hasFocus_ = true;
  bool fullscreen_ = false;
  bool textInputOn_ = false;
  bool limitFrameRate_ = false;
  bool hasIcon_ = false;
  std::optional<RememberedWindow> remembered_;
};

}  // namespace eng
