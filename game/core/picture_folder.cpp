/*
 * Encodes the picture before touching the disk, so a picture that fails to encode leaves no new
 * folder behind.
 */
#include "game/core/picture_folder.h"

namespace orl {

std::optional<std::string> PngForFolder(const eng::Picture& picture, eng::PngChannels channels,
                                        const std::filesystem::path& directory, std::string& error) {
  auto png = eng::EncodePng(picture, channels);
  if (!png) {
    error = "the picture cannot be encoded";
    return std::nullopt;
  }
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  // The error code decides, not the return value: create_directories returns false for a folder
  // that already exists, which is fine here.
  if (ec) {
    error = "cannot create " + directory.string() + ": " + ec.message();
    return std::nullopt;
  }
  return png;
}

}  // namespace orl
