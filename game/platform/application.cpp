#include "game/platform/application.h"

#include <SDL.h>

namespace orl {

void QuitApplication() {
  // The host's event pump sees this and ends the run after the current frame.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace orl
