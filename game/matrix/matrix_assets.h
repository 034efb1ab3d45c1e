#pragma once
// The cross-promotion module's own asset access: the language file and font
// of the device language, its icon archive with a cache of its own, and its
// two layouts; TextManager puts the module's texts into text elements.
#include <memory>
#include <string>

#include "engine/assets/layout.h"
#include "engine/assets/picture.h"
#include "game/core/loader.h"
#include "game/matrix/matrix_base.h"

namespace eng {
class Text;
}

namespace Dress_Matrix {

class AssetManager : public SingleTon<AssetManager> {
 public:
  // The language file of the device language, chosen (with its font) on the
  // first read.
  const std::string& Language();
  // The font family texts are set in; when none could be loaded, the one for
  // simplified Chinese and the other languages.
  const std::string& GetCurrentFont();
  // Picture `sprite` of the thumbnail archive `archive` (the archive opened
  // once and kept); null when either is missing.
  std::shared_ptr<eng::Picture> GetSpriteFromAB(const std::string& archive, const std::string& sprite);
  // The icon and panel layouts, loaded on the first read and kept.
  std::shared_ptr<const eng::LayoutTemplate> _IconItem();
  std::shared_ptr<const eng::LayoutTemplate> _MatrixPanel();
  // A detail view's layout, kept until ReleaseUnused.
  std::shared_ptr<const eng::LayoutTemplate> Layout(const std::string& path);
  // Closes the archives and forgets the detail layouts; pictures still shown stay valid.
  void ReleaseUnused();

  // The installed face that stands for a font resource of the module (the
  // desktop has no font files of its own); empty for an unknown one.
  static std::string FontFamily(const std::string& fontPath);

 private:
  void LoadFont(const std::string& fontPath);

  orl::AssetBundleLoader cache_;
  std::string language_;
  std::string font_;
  std::shared_ptr<const eng::LayoutTemplate> iconItem_;
  std::shared_ptr<const eng::LayoutTemplate> matrixPanel_;
};

class TextManager {
 public:
  // Sets `text` in the current font to the module's text `id`; the text set.
  static const std::string& SetTextContent(eng::Text& text, int32_t id);
};

}  // namespace Dress_Matrix
