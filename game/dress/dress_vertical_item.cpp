/*
 * Wraps one bound category column as a component that the rest of the dress screen finds by
 * category through DressData. Create binds the layout parts and registers the column, and
 * SetCanvasActive switches it later.
 */
#include "game/dress/dress_vertical_item.h"

#include <utility>

#include "engine/scene/node.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"

namespace orl {

DressVerticalItem& DressVerticalItem::Create(eng::Node& node, BigEquipType category) {
  CategoryColumn parts = CategoryColumn::Bind(node, "Prefabs/Dress/DressVerticalItem");
  DressVerticalItem& column = *node.AddComponent<DressVerticalItem>();
  column.category = category;
  column.column_ = std::move(parts);
  column.shown_ = column.column_.Visible();
  // Another column created for the same category takes over this entry.
  DressData::Instance().DressVerticalGroup[category] = &column;
  return column;
}

eng::Node& DressVerticalItem::CreateTransform() const { return column_.Content(); }

void DressVerticalItem::SetCanvasActive(bool on) {
  column_.SetShown(on);
  shown_ = on;
  // Hiding ends here; thumbnails are asked for only on showing.
  if (!on) return;
  if (eng::Node* content = column_.content.Get())
    for (size_t i = 0; i < content->childCount(); ++i)
      if (DressItem* item = content->child(i)->GetComponent<DressItem>()) item->ShowThumbnail();
}

}  // namespace orl
