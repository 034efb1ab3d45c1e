/*
 * Encodes a captured picture as PNG and then writes it under a name built from the local time; a
 * failed encode returns before any write is attempted.
 */
#include "game/room/room_photo.h"

#include <cstdio>

#include "engine/assets/picture.h"
#include "engine/host/atomic_file.h"
#include "game/core/picture_folder.h"

namespace orl {

std::string PhotoFileName(const std::tm& local) {
  char name[80];
  // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024, 07:08:09 arrives as 124 and 2 and
  // gives "20240305070809.png". Zero padding keeps names in time order when sorted.
  std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d%02d.png", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return name;
}

std::optional<std::filesystem::path> WritePhoto(const eng::Picture& picture, const std::filesystem::path& directory,
                                                const std::string& name, std::string& error) {
  const auto png = PngForFolder(picture, eng::PngChannels::Rgb, directory, error);
  if (!png) return std::nullopt;
  const std::filesystem::path path = directory / name;
  if (!eng::WriteFileAtomically(path, *png, &error)) return std::nullopt;
  return path;
}

}  // namespace orl
