#pragma once
// The doll picture: the dress screen's doll drawn alone, at twice its layout
// size, over a transparent background, written as an RGBA PNG into the
// pictures folder under a name no other picture has.
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/local_time.h"

namespace eng {
class Node;
class Picture;
class Scene;
}  // namespace eng

namespace orl {

// How many pixels a layout unit of the doll becomes in its picture.
inline constexpr int kDollPictureScale = 2;

// The `attempt`-th name for a doll picture taken at `local`:
// "Orlaine-doll-yyyyMMdd-HHmmss.png", then "...-HHmmss-2.png", "-3", ...
std::string DollPictureName(const std::tm& local, int attempt);

// The local time now (tests replace it to fix the clock).
inline std::tm (*DollPictureClock)() = eng::LocalTimeNow;

// `doll` and its layers alone, kDollPictureScale pixels per layout unit of its
// rect; null when it has no size or nothing can be drawn.
std::shared_ptr<eng::Picture> DrawDollAlone(eng::Scene& scene, const eng::Node& doll);

// Writes `picture` with its alpha channel into `directory` (made when
// missing) under the first free DollPictureName of `local`. Never replaces a
// file and never leaves a part-written one. The path written, or none with
// `error` filled.
std::optional<std::filesystem::path> WriteDollPicture(const eng::Picture& picture,
                                                      const std::filesystem::path& directory, const std::tm& local,
                                                      std::string& error);

// The Export button: the doll's picture into the pictures folder, a toast that
// says it is there, or one that says it could not be saved. The path written, or none.
std::optional<std::filesystem::path> ExportDollPicture(eng::Scene& scene, const eng::Node& doll);

}  // namespace orl
