/*
 * Encodes first, then makes the folder, then writes, so a picture that cannot be encoded leaves
 * the disk untouched; each failing step returns false with its own message in `error`.
 */
#include "engine/host/app/screenshot.h"

#include <system_error>

#include "engine/host/atomic_file.h"

namespace eng {

bool WriteScreenshot(const Picture& picture, const std::filesystem::path& file, std::string& error,
                     PngChannels channels) {
  const auto png = EncodePng(picture, channels);
  if (!png) {
    error = "cannot encode the picture as PNG";
    return false;
  }
  // A bare name such as "shot.png" has no parent, so there is no folder to make.
  if (file.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
      error = "cannot make " + file.parent_path().string() + ": " + ec.message();
      return false;
    }
  }
  std::string why;
  if (!WriteFileAtomically(file, *png, &why)) {
    error = "cannot write " + file.string() + ": " + why;
    return false;
  }
  return true;
}

}  // namespace eng
