/*
 * Passes SDL's log messages to the engine log at the matching level, marked with "sdl: ".
 */
#include "engine/host/sdl_log.h"

#include <SDL.h>

#include <string>

#include "engine/scene/log.h"

namespace eng {
namespace {

LogLevel LevelOf(SDL_LogPriority priority) {
  switch (priority) {
    case SDL_LOG_PRIORITY_VERBOSE:
    case SDL_LOG_PRIORITY_DEBUG: return LogLevel::Debug;
    case SDL_LOG_PRIORITY_INFO: return LogLevel::Info;
    case SDL_LOG_PRIORITY_WARN: return LogLevel::Warning;
    // Errors and critical messages land here, as does any priority not listed above.
    default: return LogLevel::Error;
  }
}

void ToEngineLog(void*, int, SDL_LogPriority priority, const char* message) {
  // A std::string must not be built from null, hence the empty text.
  Log(LevelOf(priority), std::string("sdl: ") + (message ? message : ""));
}

}  // namespace

void RouteSdlLogToEngineLog() { SDL_LogSetOutputFunction(ToEngineLog, nullptr); }

}  // namespace eng
