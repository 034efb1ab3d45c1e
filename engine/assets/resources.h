#pragma once
// The game's content, found by resource path without extension: text (tables,
// language files), layouts and single pictures under <content root>/Resources, and
// the picture archives under <content root>/StreamingAssets.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/picture.h"

namespace eng {

class Resources {
 public:
  // Overrides where content is looked for (tests, --data options); holds Resources/
  // and StreamingAssets/. An empty path returns to the default.
  static void SetContentRoot(std::filesystem::path root);
  // Default: <exe dir>/content, else <exe dir>/../content, else
  // <exe dir>/../share/orlaine/content (installed), else $ORLAINE_CONTENT.
  static std::filesystem::path ContentRoot();
  static std::filesystem::path ResourcesDir();
  static std::filesystem::path StreamingAssetsDir();

  // "Table/global": tries .txt then .json. None when missing or the path is unsafe.
  static std::optional<std::string> LoadText(std::string_view path);
  // "Panel/StartPanel" -> Panel/StartPanel.layout.json.
  static std::optional<std::string> LoadLayoutText(std::string_view path);
  // "Sprite/x" -> Sprite/x.png, with pivot and border from Sprite/x.png.json when present.
  // Cached weakly: the same object while anyone holds it.
  static std::shared_ptr<Picture> LoadPicture(std::string_view path);
  // The same picture, its PNG checked but decoded only when its pixels are first
  // needed (Picture::FromPngBytesDeferred): layouts name pictures they may never show.
  static std::shared_ptr<Picture> LoadPictureDeferred(std::string_view path);

  // A resource path is relative, without "." or ".." steps, empty steps or back-slashes;
  // anything else could reach outside the content folder.
  static bool IsSafePath(std::string_view path);
};

// Reads a whole file; none when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace eng
