#pragma once
// SDL's own log output (its warnings and errors, and anything logged through
// SDL_Log) goes to the engine's log, so every message reaches the one sink.
namespace eng {

// Installs the routing; safe to call again. The host calls it before starting SDL.
void RouteSdlLogToEngineLog();

}  // namespace eng
