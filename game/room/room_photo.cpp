#include "game/room/room_photo.h"

#include <cstdio>

#include "engine/assets/picture.h"
#include "engine/host/atomic_file.h"
#include "engine/render/png_encoder.h"

namespace orl {

std::string PhotoFileName(const std::tm& local) {
  char name[80];
  std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d%02d.png", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return name;
}

std::optional<std::filesystem::path> WritePhoto(const eng::Picture& picture, const std::filesystem::path& directory,
                                                const std::string& name, std::string& error) {
  auto png = eng::EncodePng(picture, eng::PngChannels::Rgb);
  if (!png) {
    error = "the picture cannot be encoded";
    return std::nullopt;
  }
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    error = "cannot create " + directory.string() + ": " + ec.message();
    return std::nullopt;
  }
  const std::filesystem::path path = directory / name;
  if (!eng::WriteFileAtomically(path, *png, &error)) return std::nullopt;
  return path;
}

}  // namespace orl
