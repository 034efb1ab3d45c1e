#pragma once
// The SDL side of AppHost: SDL's events translated into the engine's. Only the
// host and engine tests include this.
#include <SDL.h>

namespace eng {

class AppHost;

class SdlEvents {
 public:
  // One SDL event into the host: quit, focus, resize, keys by name (F11
  // toggles fullscreen, ctrl+v pastes into a focused field), text input, the
  // left button as the pointer in screen pixels with y up, the wheel.
  // AppHost::PumpEvents feeds every queued event through here.
  static void Handle(AppHost& host, const SDL_Event& event);
};

}  // namespace eng
