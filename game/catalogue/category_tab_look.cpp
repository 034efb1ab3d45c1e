/*
 * Finds a tab's three images once and restyles them through handles, so each step skips a part
 * that was absent or has since been destroyed.
 */
#include "game/catalogue/category_tab_look.h"

#include "engine/ui/image.h"
#include "game/core/loader.h"

namespace orl {

namespace {
constexpr float kSelectedIconX = -12.0f;
constexpr float kIconX = 6.5f;

eng::Image* ImageAt(eng::Node& node, const char* path) {
  eng::Node* child = node.Find(path);
  return child ? child->GetComponent<eng::Image>() : nullptr;
}

// Writes the whole colour, so a tint on the image is reset to white.
void SetAlpha(eng::Image* image, float alpha) {
  if (image) image->color = eng::Color{1, 1, 1, alpha};
}
}  // namespace

CategoryTabLook CategoryTabLook::Find(eng::Node& tab) {
  CategoryTabLook look;
  look.background = tab.GetComponent<eng::Image>();
  look.icon = ImageAt(tab, "Image");
  look.select = ImageAt(tab, "select");
  return look;
}

// Background and highlight get opposite alphas, 0 and 1 when selected; the icon sits at x -12
// instead of 6.5, with y and z set to 0 either way.
void CategoryTabLook::Apply(bool selected) const {
  SetAlpha(background.Get(), selected ? 0.0f : 1.0f);
  SetAlpha(select.Get(), selected ? 1.0f : 0.0f);
  if (eng::Image* image = icon.Get()) image->node().rect().SetLocalPosition({selected ? kSelectedIconX : kIconX, 0, 0});
}

void CategoryTabLook::LoadIcon(const std::string& archive, const std::string& picName) const {
  if (eng::Image* image = icon.Get()) image->sprite = LoaderManager::Instance().loader().GetSpriteFromAB(archive, picName);
}

}  // namespace orl
