/*
 * Runs the engine on SDL, tying a window or off-screen target to a scene and its frame loop. The
 * constructor builds scene, events, clock and loop; Init then starts SDL and makes the renderer,
 * and Run calls Tick until a quit is requested. During a tick the loop calls back for input,
 * rendering and end of frame, and the input step drains SDL's queue through SdlEvents::Handle,
 * which turns events into EventSystem calls or changes of host state. UpdateScreenMetrics
 * publishes the drawing size in Screen, which ToScreen and Capture read, so code that changes the
 * size has to call it afterwards.
 */
#include "engine/host/app/app_host.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/assets/picture.h"
#include "engine/assets/resources.h"
#include "engine/assets/sdl_pixels.h"
#include "engine/host/clipboard.h"
#include "engine/host/app/sdl_events.h"
#include "engine/host/open_url.h"
#include "engine/host/sdl_log.h"
#include "engine/input/event_system.h"
#include "engine/input/key_names.h"
#include "engine/input/text_focus.h"
#include "engine/render/capture.h"
#include "engine/render/renderer.h"
#include "engine/scene/log.h"
#include "engine/scene/screen.h"
#include "engine/time/clock.h"
#include "engine/time/frame_loop.h"
#include "engine/ui/layout_rebuilder.h"

namespace eng {
namespace {

// The frame length Run aims for when neither vsync nor a virtual clock sets the pace.
constexpr double kFallbackFrameSeconds = 1.0 / 60.0;

// Lower-cases SDL's own name, so "Left Ctrl" becomes "left ctrl". The cast to unsigned char
// matters because tolower is undefined for negative values, which the bytes of a non-ASCII key
// name can be.
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The keys whose auto-repeat is let through while a text field is active. Letters are not needed
// here: held down, they repeat as SDL_TEXTINPUT events.
bool IsEditingKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: case SDLK_DELETE: case SDLK_LEFT: case SDLK_RIGHT:
    case SDLK_HOME: case SDLK_END: case SDLK_UP: case SDLK_DOWN:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Owns the SDL window. It has to outlive the renderer that draws into it and be gone before
// SDL_Quit, an order ~AppHost keeps by hand.
struct AppHost::Window {
  explicit Window(SDL_Window* w) : sdl(w) {}
  ~Window() { SDL_DestroyWindow(sdl); }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  SDL_Window* sdl;
};

AppHost::AppHost(AppOptions options) : options_(std::move(options)) {
  options_.width = std::max(1, options_.width);
  options_.height = std::max(1, options_.height);
  scene_ = std::make_unique<Scene>();
  Scene::SetCurrent(scene_.get());
  events_ = std::make_unique<EventSystem>(*scene_);
  if (options_.virtualClock) clock_ = std::make_unique<VirtualClock>();
  else clock_ = std::make_unique<RealClock>();
  loop_ = std::make_unique<FrameLoop>(*scene_, *clock_);
  // The order matters: SDL's events are queued first, ProcessInput then acts on them, and only
  // after that is the text focus compared, so a field focused in this frame gets SDL's text input
  // in the same frame.
  loop_->onInput = [this] {
    PumpEvents();
    events_->ProcessInput();
    SyncTextInput();
  };
  loop_->onRender = [this] { Render(); };
  loop_->onEndOfFrame = [this] { EndOfFrame(); };
}

AppHost::~AppHost() {
  // However the run ends (the game's own quit, the window's close, SIGTERM or
  // SIGINT, which SDL turns into a quit, or the end of a play script), the
  // application loses the focus for good: whatever is kept on focus loss is
  // kept now too.
  if (scene_) SetFocus(false);
  EndOfFrame();  // last chance for listeners to save
  // SetFocus saves as well, but it returns early when the focus was already lost, and the window
  // may have been resized since.
  if (remembered_) remembered_->Save();
  if (textInputOn_) SDL_StopTextInput();
  // Users go before what they use: the loop and the event system hold references to the scene, and
  // the renderer draws into the window. Resetting an empty pointer does nothing, so this also
  // works after an Init that failed halfway.
  loop_.reset();
  events_.reset();
  // Another host may have made its own scene current meanwhile; that one is left in place.
  if (Scene::Current() == scene_.get()) Scene::SetCurrent(nullptr);
  scene_.reset();
  renderer_.reset();
  window_.reset();
  if (options_.headless) SetUrlRecording(false);
  if (sdlStarted_) SDL_Quit();
}

bool AppHost::Init() {
  RouteSdlLogToEngineLog();
  // Touch reaches the game as the (one) mouse pointer; the mouse never fakes touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

  if (options_.headless) {
    // Links and store pages are recorded, never opened in a browser.
    SetUrlRecording(true);
    // Without the video subsystem, a headless run needs no display.
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      error_ = std::string("cannot start SDL: ") + SDL_GetError();
      return false;
    }
    sdlStarted_ = true;
    renderer_ = Renderer::Offscreen(options_.width, options_.height);
    if (!renderer_) {
      error_ = std::string("cannot make the off-screen target: ") + SDL_GetError();
      return false;
    }
    UpdateScreenMetrics();
    return true;
  }

  // The window's class is read by SDL's video start-up. The user's own setting wins, and
  // ours is taken back once the window exists, so programs the game starts (the picture
  // viewer, the browser) do not inherit it.
  std::vector<const char*> classSetHere;
  for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
    // A name is listed only if it was unset before and set here, so the unsetenv below cannot
    // remove a value the user supplied.
    if (!options_.appId.empty() && !std::getenv(name) && ::setenv(name, options_.appId.c_str(), 1) == 0)
      classSetHere.push_back(name);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error_ = std::string("cannot start SDL video: ") + SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options_.width, options_.height, flags);
  for (const char* name : classSetHere) ::unsetenv(name);
  if (!window) {
    error_ = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  window_ = std::make_unique<Window>(window);
  fullscreen_ = options_.fullscreen;
  SDL_SetWindowMinimumSize(window, WindowSettings::kMinWidth, WindowSettings::kMinHeight);
  ShowIcon();
  // Created once a window exists, so a start that fails before this point has no settings to save
  // when the host is destroyed.
  if (!options_.windowSettingsFile.empty())
    remembered_.emplace(options_.windowSettingsFile,
                        WindowSettings{options_.width, options_.height, options_.fullscreen});
  renderer_ = Renderer::ForWindow(window, options_.vsync);
  if (!renderer_) {
    error_ = std::string("cannot draw into the window: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_->sdl(), &info);
  // If the renderer info cannot be read, info stays zeroed and the limit is on, so the loop does
  // not spin. A virtual clock is never held back: scripted runs go as fast as they can.
  limitFrameRate_ = !options_.virtualClock && (info.flags & SDL_RENDERER_PRESENTVSYNC) == 0;
  SDL_StopTextInput();  // on until an input field takes the focus
  textInputOn_ = false;
  UpdateScreenMetrics();
  return true;
}

void AppHost::ShowIcon() {
  if (options_.icon.empty()) return;
  const std::optional<std::string> bytes = ReadWholeFile(options_.icon);
  const auto picture = bytes ? Picture::FromPngBytes(*bytes, options_.icon.string()) : nullptr;
  if (!picture) {
    LogWarning("window icon: no PNG picture at " + options_.icon.string());
    return;
  }
  // The surface below borrows these pixels instead of copying them. Being declared first, the
  // buffer is destroyed last.
  const PixelBuffer straight = picture->StraightPixels();  // SDL takes icons with straight alpha
  const SurfacePtr surface = SurfaceOver(straight);
  if (!surface) {
    LogWarning(std::string("window icon: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window_->sdl, surface.get());  // SDL keeps its own copy
  hasIcon_ = true;
}

void AppHost::NoteWindowSize() {
  // In full screen the last windowed size stays remembered, ready for the return to a window.
  if (!remembered_ || !window_ || fullscreen_) return;
  // A maximised or full-screen window's size is not the one to come back to.
  if (SDL_GetWindowFlags(window_->sdl) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->sdl, &w, &h);
  remembered_->Resized(w, h);
}

void AppHost::UpdateScreenMetrics() {
  if (!renderer_) return;
  Screen::width = std::max(1, renderer_->width());
  Screen::height = std::max(1, renderer_->height());
  float dpi = 96.0f;
  if (window_) {
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_->sdl);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) dpi = ddpi;
    // HiDPI: more pixels per point than the display reports for points.
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_->sdl, &pointsW, &pointsH);
    // Scales only the 96 fallback: 2560 pixels across 1280 points give 192. A value the display
    // did report is used unchanged.
    if (pointsW > 0 && Screen::width > pointsW && ddpi <= 0)
      dpi *= static_cast<float>(Screen::width) / static_cast<float>(pointsW);
  }
  Screen::dpi = dpi;
}

// Converts SDL's window points, y down, into screen pixels, y up. With a 1280x720 point window
// drawn at 2560x1440, (100, 50) becomes (200, 1440 - 100) = (200, 1340). Without a window both
// scales stay 1.
Vec2 AppHost::ToScreen(int x, int y) const {
  float sx = 1, sy = 1;
  if (window_) {
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_->sdl, &pointsW, &pointsH);
    if (pointsW > 0) sx = static_cast<float>(Screen::width) / static_cast<float>(pointsW);
    if (pointsH > 0) sy = static_cast<float>(Screen::height) / static_cast<float>(pointsH);
  }
  return {static_cast<float>(x) * sx, static_cast<float>(Screen::height) - static_cast<float>(y) * sy};
}

void SdlEvents::Handle(AppHost& host, const SDL_Event& e) {
  EventSystem& events = *host.events_;
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      host.RequestQuit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      host.SetFocus(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      host.SetFocus(true);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          // SDL can send both events for one resize; handling the second merely stores the same
          // values again.
          host.NoteWindowSize();
          host.UpdateScreenMetrics();
          break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          host.UpdateScreenMetrics();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          host.SetFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          host.SetFocus(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          host.RequestQuit();
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = e.key.keysym.sym;
      // Handled before the text field test, so F11 works while typing. Its repeats fall through to
      // the repeat check below and are dropped there, which keeps a held key from flickering
      // between modes.
      if (key == SDLK_F11 && !e.key.repeat) {
        host.SetFullscreen(!host.fullscreen_);
        break;
      }
      const bool editing = TextFocus::Active();
      // Outside a text field every repeat is dropped, so a held key counts as one press for the
      // game.
      if (e.key.repeat && !(editing && IsEditingKey(key))) break;
      // Pasting goes in as if typed, and the break keeps the "v" from also arriving as a key
      // press.
      if (editing && key == SDLK_v && (e.key.keysym.mod & KMOD_CTRL)) {
        events.TextInput(Clipboard::GetText());
        break;
      }
      // Android's back key arrives as AC_BACK; the game knows it as escape.
      if (key == SDLK_AC_BACK) {
        events.KeyDown("escape");
        break;
      }
      // A text field gets its editing keys plain; elsewhere held modifiers name a
      // chord ("ctrl+z"). Pressing a modifier alone is no chord.
      const Uint16 mod = e.key.keysym.mod;
      // When Left Ctrl goes down, mod already contains KMOD_CTRL, so without this test the key
      // would be named as a chord with itself.
      const bool modifierKey = key == SDLK_LCTRL || key == SDLK_RCTRL || key == SDLK_LALT || key == SDLK_RALT ||
                               key == SDLK_LSHIFT || key == SDLK_RSHIFT;
      const KeyModifiers held{(mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0, (mod & KMOD_SHIFT) != 0};
      // While editing, modifiers are left out of the name: Ctrl+C in a text field arrives as plain
      // "c".
      events.KeyDown(editing || modifierKey ? KeyName(key) : ChordName(held, KeyName(key)));
      break;
    }
    case SDL_TEXTINPUT:
      events.TextInput(e.text.text);
      break;
    case SDL_TEXTEDITING:
      events.TextEditing(e.edit.text, e.edit.start);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) events.PointerDown(host.ToScreen(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) events.PointerUp(host.ToScreen(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      events.PointerMove(host.ToScreen(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports reversed amounts; multiplying by -1 turns a preciseY of -1.5 back
      // into 1.5, so scrolling has one sign convention for the engine.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      events.Wheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    default:
      break;
  }
}

void AppHost::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) SdlEvents::Handle(*this, e);
}

// Switches SDL's text input only when the wanted state differs from textInputOn_, so calling it
// every frame costs almost nothing.
void AppHost::SyncTextInput() {
  if (!window_) return;
  const bool want = TextFocus::Active();
  if (want == textInputOn_) return;
  textInputOn_ = want;
  if (want) SDL_StartTextInput();
  else SDL_StopTextInput();
}

// hasFocus_ changes before anything is told, so a listener that calls back with the same state
// returns at once. It starts true, which makes a first focus-gained event a repeat.
void AppHost::SetFocus(bool focus) {
  if (focus == hasFocus_) return;
  hasFocus_ = focus;
  if (!focus && remembered_) remembered_->Save();
  // A copy: a listener may add another.
  const auto listeners = focusListeners;
  for (const auto& f : listeners)
    if (f) f(focus);
  // Comes after the listeners, so components hear of the change once the host's own listeners have
  // dealt with it.
  scene_->BroadcastApplicationFocus(focus);
}

void AppHost::SetFullscreen(bool on) {
  if (!window_ || on == fullscreen_) return;
  // fullscreen_ and the remembered setting change only after SDL has agreed; on failure they still
  // describe the window as it is.
  if (SDL_SetWindowFullscreen(window_->sdl, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    LogWarning(std::string("fullscreen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = on;
  if (remembered_) remembered_->SetFullscreen(on);
  UpdateScreenMetrics();
}

void AppHost::Resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (window_) {
    // Full screen has to end first, because NoteWindowSize ignores sizes while fullscreen_ is set.
    if (fullscreen_) SetFullscreen(false);
    SDL_SetWindowSize(window_->sdl, width, height);
    // Noted right away, without waiting for the resize event to be pumped in a later frame.
    NoteWindowSize();
  } else if (renderer_) {
    renderer_->Resize(width, height);
  }
  UpdateScreenMetrics();
}

void AppHost::Render() {
  if (!renderer_) return;
  // Layout has to be settled before drawing, or the frame would show positions from before this
  // frame's changes.
  LayoutRebuilder::RebuildAll(*scene_);
  if (!options_.drawFrames) return;
  drawPass_.Draw(*scene_, *renderer_, options_.background);
  renderer_->Present();
}

void AppHost::EndOfFrame() {
  // Iterates over a copy, since a listener that adds another could reallocate the vector under the
  // loop. The added one first runs at the next end of frame.
  const auto listeners = endOfFrameListeners;
  for (const auto& f : listeners)
    if (f) f();
}

std::shared_ptr<Picture> AppHost::Capture() {
  if (renderer_ && renderer_->isOffscreen()) {
    // The off-screen target is the screen: draw the current state and read it.
    LayoutRebuilder::RebuildAll(*scene_);
    drawPass_.Draw(*scene_, *renderer_, options_.background);
    return renderer_->ReadPixels();
  }
  // With a window, the scene is rendered separately at the screen's size, so the window's own
  // contents are not read back.
  return CaptureScene(*scene_, Screen::width, Screen::height);
}

void AppHost::Tick() {
  // Another host or a test may have changed the current scene since the last tick, so it is set
  // again before any game code runs.
  Scene::SetCurrent(scene_.get());
  loop_->Tick();
}

int AppHost::Run() {
  // Tested between frames, so the frame in which a quit is requested still finishes, and
  // CancelQuit can take the request back before the test.
  while (!quitRequested_) {
    const Uint64 start = SDL_GetPerformanceCounter();
    Tick();
    if (limitFrameRate_ || (options_.headless && !options_.virtualClock)) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
      const double rest = kFallbackFrameSeconds - spent;
      // A frame that took 5 ms leaves 11.67 ms, cut to a delay of 11 ms; rounding down avoids
      // oversleeping by the fraction. A rest of 1 ms or less is not worth a sleep, and a slow
      // frame gives a negative rest and no delay.
      if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
    }
  }
  return 0;
}

}  // namespace eng
