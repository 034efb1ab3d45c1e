/*
 * Chooses the module's language file and font from the system language, and hands out its pictures
 * and layouts. File and font are set together on the first Language call; a font asked for earlier
 * is the fallback, which that call then replaces. The strip and panel layouts are held in pointers
 * of their own, so ReleaseUnused, which works on the cache, leaves them loaded.
 */
#include "game/matrix/matrix_assets.h"

#include "engine/host/system_language.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "game/base/content_error.h"
#include "game/matrix/const_center.h"
#include "game/matrix/matrix_data.h"

namespace Dress_Matrix {

namespace {

// A size to open a face at when checking that it is installed.
constexpr int kProbeSize = 32;

}  // namespace

std::string AssetManager::FontFamily(const std::string& fontPath) {
  // Both faces carry Latin and their Chinese script's glyphs.
  if (fontPath == ConstCenter::Path_Font_CN_EN) return "Noto Sans CJK SC";
  if (fontPath == ConstCenter::Path_Font_Arial) return "Noto Sans CJK TC";
  return {};
}

// A family is kept only if a face of it opens at the probe size. Otherwise font_ is left empty,
// which GetCurrentFont takes as a reason to try the fallback.
void AssetManager::LoadFont(const std::string& fontPath) {
  const std::string family = FontFamily(fontPath);
  font_ = !family.empty() && eng::Font::Get(family, kProbeSize, false, false) ? family : std::string();
}

const std::string& AssetManager::Language() {
  // A filled language_ means the choice is made, so a system language changed while the game runs
  // is not followed.
  if (!language_.empty()) return language_;
  switch (eng::CurrentSystemLanguage()) {
    case eng::SystemLanguage::Chinese:
    case eng::SystemLanguage::ChineseSimplified:
      language_ = ConstCenter::Path_Language_CN;
      LoadFont(ConstCenter::Path_Font_CN_EN);
      break;
    case eng::SystemLanguage::ChineseTraditional:
      language_ = ConstCenter::Path_Language_CN_Traditional;
      LoadFont(ConstCenter::Path_Font_Arial);
      break;
    default:
      language_ = ConstCenter::Path_Language_EN;
      LoadFont(ConstCenter::Path_Font_CN_EN);
      break;
  }
  return language_;
}

const std::string& AssetManager::GetCurrentFont() {
  if (font_.empty()) LoadFont(ConstCenter::Path_Font_CN_EN);
  return font_;
}

std::shared_ptr<eng::Picture> AssetManager::GetSpriteFromAB(const std::string& archive, const std::string& sprite) {
  return cache_.GetSpriteFromAB(archive, sprite);
}

std::shared_ptr<const eng::LayoutTemplate> AssetManager::_IconItem() {
  if (!iconItem_) iconItem_ = eng::Layouts::Load(ConstCenter::Path_IconItem);
  return iconItem_;
}

std::shared_ptr<const eng::LayoutTemplate> AssetManager::_MatrixPanel() {
  if (!matrixPanel_) matrixPanel_ = eng::Layouts::Load(ConstCenter::Path_MatrixPanel);
  return matrixPanel_;
}

std::shared_ptr<const eng::LayoutTemplate> AssetManager::Layout(const std::string& path) {
  auto layout = cache_.LoadPrefab(path);
  // Throwing here lets callers dereference the result without a test of their own.
  if (!layout) throw orl::ContentError(path, "the layout is missing");
  return layout;
}

void AssetManager::ReleaseUnused() { cache_.UnloadUnUsedAtlas(false); }

const std::string& TextManager::SetTextContent(eng::Text& text, int32_t id) {
  const std::string& font = AssetManager::Instance().GetCurrentFont();
  // With no usable font the element keeps the one it had.
  if (!font.empty()) text.fontName = font;
  // An unknown id throws before the assignment, so the old words stay.
  text.text = DataManager::Instance().Text(id);
  return text.text;
}

}  // namespace Dress_Matrix
