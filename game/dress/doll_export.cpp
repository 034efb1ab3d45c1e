/*
 * Turns the doll on screen into a PNG file in three stages: DrawDollAlone captures the node,
 * WriteDollPicture encodes and stores it, and ExportDollPicture joins the two and tells the player
 * the result. The first two stages show nothing themselves; they report failure through an empty
 * result, and the last one logs it and opens the toast.
 */
#include "game/dress/doll_export.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/picture.h"
#include "engine/host/atomic_file.h"
#include "engine/host/directories.h"
#include "engine/render/capture.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "game/core/panel_controller.h"
#include "game/core/picture_folder.h"
#include "game/core/sound_effects.h"
#include "game/core/toast_tip.h"
#include "game/platform/tools.h"

namespace orl {

namespace {
// Pictures taken in one second are numbered; past this many the folder is full for that second.
constexpr int kNamesPerSecond = 1000;
constexpr int kSavedText = 12850;
constexpr int kNotSavedText = 12851;
}  // namespace

std::string DollPictureName(const std::tm& local, int attempt) {
  char stamp[40];
  // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 2 is printed as 03. The zero
  // padding keeps names in time order when sorted.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  std::string name = std::string("Orlaine-doll-") + stamp;
  // Attempt 0 has no suffix and attempt 1 becomes "-2", so the number says which picture of that
  // second it is.
  if (attempt > 0) name += "-" + std::to_string(attempt + 1);
  return name + ".png";
}

std::shared_ptr<eng::Picture> DrawDollAlone(eng::Scene& scene, const eng::Node& doll) {
  const eng::Rect r = doll.rect().rect();
  // Sizes are rounded to whole pixels: a width of 300.3 units gives 600.6, so 601 pixels. A rect
  // that rounds to nothing is refused before the capture.
  const int width = static_cast<int>(std::lround(r.width * kDollPictureScale));
  const int height = static_cast<int>(std::lround(r.height * kDollPictureScale));
  if (width <= 0 || height <= 0) return nullptr;
  return eng::CaptureNode(scene, doll, width, height);
}

std::optional<std::filesystem::path> WriteDollPicture(const eng::Picture& picture,
                                                      const std::filesystem::path& directory, const std::tm& local,
                                                      std::string& error) {
  const auto png = PngForFolder(picture, eng::PngChannels::Rgba, directory, error);
  if (!png) return std::nullopt;
  // The time is fixed for the whole call, so successive attempts differ only in their suffix, even
  // if the clock moves on meanwhile.
  return eng::WriteNewFileAtomically(
      directory, *png, [&local](int attempt) { return DollPictureName(local, attempt); }, kNamesPerSecond, &error);
}

std::optional<std::filesystem::path> ExportDollPicture(eng::Scene& scene, const eng::Node& doll) {
  // This text stands for a failed drawing, the one failure that sets no message of its own; a
  // failed write puts its reason here instead.
  std::string error = "the doll cannot be drawn";
  std::optional<std::filesystem::path> path;
  if (const auto picture = DrawDollAlone(scene, doll))
    path = WriteDollPicture(*picture, eng::Directories::Pictures(), DollPictureClock(), error);
  if (!path) {
    eng::LogError("doll picture not saved: " + error);
    PanelController::Instance().Open<ToastTip>({ToastType::LangID, kNotSavedText});
    return std::nullopt;
  }
  // Reached only once the file exists, so the scan gets a real path and the sound and toast never
  // announce a picture that was not saved.
  Tools::Instance().ScanFile({path->string()});
  PlaySound(SoundEffect::Photo);
  PanelController::Instance().Open<ToastTip>({ToastType::LangID, kSavedText});
  return path;
}

}  // namespace orl
