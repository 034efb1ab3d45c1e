#pragma once
// The window as the player left it: its size in points and whether it was full
// screen. Host state, not game state, so it has its own small file in the data
// directory beside the preferences:
//
//   # the window as it was last left; rewritten by the game
//   width=1280
//   height=720
//   fullscreen=0
//
// Reading never fails: an absent, unreadable or damaged file, or a size out of
// range, gives the defaults for what it spoils (the size as a pair, the
// full-screen flag on its own). Writing is atomic (WriteFileAtomically).
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

struct WindowSettings {
  static constexpr std::string_view kFileName = "window.ini";
  static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
  // The smallest window the host allows, and the largest side any size may have.
  static constexpr int kMinWidth = 320, kMinHeight = 180, kMaxSide = 16384;

  int width = kDefaultWidth;    // of the window when not full screen
  int height = kDefaultHeight;
  bool fullscreen = false;

  bool operator==(const WindowSettings&) const = default;

  static bool IsValidSize(int width, int height);

  // The settings a file's text gives; unknown keys, comments and bad lines are skipped.
  static WindowSettings Parse(std::string_view text);
  std::string Format() const;

  // The settings kept in `file`; the defaults when it cannot be read.
  static WindowSettings Load(const std::filesystem::path& file);
  // False (with a reason in `error` when given) when the file cannot be written;
  // the old file is then untouched.
  bool Save(const std::filesystem::path& file, std::string* error = nullptr) const;
};

}  // namespace eng
