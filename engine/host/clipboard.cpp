/*
 * Copies and pastes text through SDL when its video part is running, and through gLocalText
 * otherwise. One mutex covers both the SDL calls and the local copy.
 */
#include "engine/host/clipboard.h"

#include <SDL.h>

#include <mutex>

#include "engine/scene/log.h"

namespace eng {
namespace {
std::mutex gMutex;
std::string gLocalText;
bool SystemClipboardAvailable() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void Clipboard::SetText(std::string_view text) {
  std::lock_guard lock(gMutex);
  // Kept even when SDL accepts the text, because GetText falls back to it whenever the system
  // offers none.
  gLocalText.assign(text);
  if (SystemClipboardAvailable() && SDL_SetClipboardText(gLocalText.c_str()) != 0)
    LogWarning(std::string("clipboard: ") + SDL_GetError() + "; the text stays inside the game");
}

std::string Clipboard::GetText() {
  std::lock_guard lock(gMutex);
  if (SystemClipboardAvailable() && SDL_HasClipboardText()) {
    if (char* text = SDL_GetClipboardText()) {
      std::string out = text;
      SDL_free(text);
      return out;
    }
  }
  return gLocalText;
}

}  // namespace eng
