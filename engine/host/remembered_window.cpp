/*
 * Compares the live window state with the state last loaded or written, and saves only when they
 * differ.
 */
#include "engine/host/remembered_window.h"

#include <string>

#include "engine/scene/log.h"

namespace eng {

// file_ is declared before onDisk_, so it is already filled when Load reads through it.
RememberedWindow::RememberedWindow(std::filesystem::path file, WindowSettings current)
    : file_(std::move(file)), current_(current), onDisk_(WindowSettings::Load(file_)) {}

void RememberedWindow::Resized(int width, int height) {
  if (!WindowSettings::IsValidSize(width, height)) return;
  current_.width = width;
  current_.height = height;
}

bool RememberedWindow::Save() {
  if (current_ == onDisk_) return true;
  std::string error;
  if (!current_.Save(file_, &error)) {
    LogWarning("window settings: " + error);
    return false;
  }
  onDisk_ = current_;
  return true;
}

}  // namespace eng
