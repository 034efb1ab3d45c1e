#pragma once
// Keeps the settings file of the window in step with the window: the host
// reports sizes and full-screen changes as they happen, and Save() writes the
// state when it differs from what the file holds (on focus loss and at
// shutdown), so an unchanged window never rewrites the file.
#include <filesystem>

#include "engine/host/window_settings.h"

namespace eng {

class RememberedWindow {
 public:
  // `current` is the window as it opens; the file is read to know what it holds.
  RememberedWindow(std::filesystem::path file, WindowSettings current);

  // A size the window took while neither full screen nor maximised; sizes out
  // of range are not kept.
  void Resized(int width, int height);
  void SetFullscreen(bool on) { current_.fullscreen = on; }
  const WindowSettings& current() const { return current_; }

  // True when the file holds the current state afterwards. A failed write is
  // logged as a warning and tried again by the next Save().
  bool Save();

 private:
  std::filesystem::path file_;
  WindowSettings current_;
  WindowSettings onDisk_;
};

}  // namespace eng
