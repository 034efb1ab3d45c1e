#pragma once
// Room photos: the file name made from the local time and writing the
// captured picture as a 24-bit RGB PNG into the pictures directory.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/host/local_time.h"

namespace eng {
class Picture;
}

namespace orl {

// "yyyyMMddHHmmss.png" of `local`. The hour is on the 24-hour clock, so
// photos taken twelve hours apart never share a name; two photos of the same
// second do, and the later one replaces the earlier.
std::string PhotoFileName(const std::tm& local);

// The local time now (tests replace it to fix the clock).
inline std::tm (*PhotoClock)() = eng::LocalTimeNow;

// Encodes `picture` without alpha and writes it to `directory`/`name`
// (creating the directory, replacing a file of that name, atomically). The
// path written, or none (with `error` filled) when nothing could be written.
std::optional<std::filesystem::path> WritePhoto(const eng::Picture& picture, const std::filesystem::path& directory,
                                                const std::string& name, std::string& error);

}  // namespace orl
