#include "engine/host/quit.h"

#include <SDL.h>

namespace eng {

void RequestApplicationQuit() {
  // The host's event pump sees this and ends the run after the current frame.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace eng
