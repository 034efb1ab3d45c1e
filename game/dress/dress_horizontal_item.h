#pragma once
// One category tab of the catalogue's tab strip: a background, the category
// icon "Image" and the selection highlight "select". A click opens the
// category; it registers itself in DressHorizontal.
#include "engine/scene/component.h"
#include "game/catalogue/category_tab_look.h"
#include "game/data/shared_types.h"

namespace orl {

class DressHorizontalItem : public eng::Component {
 public:
  static DressHorizontalItem& Create(eng::Node& node, BigEquipType category);

  BigEquipType category = BigEquipType::Body;

  // Selected: background clear, highlight shown, icon nudged left.
  void SetBGActive(bool on);
  void OnClickTab();

  eng::Image* background() const { return look_.background.Get(); }
  eng::Image* icon() const { return look_.icon.Get(); }
  eng::Image* select() const { return look_.select.Get(); }

 private:
  CategoryTabLook look_;
};

}  // namespace orl
