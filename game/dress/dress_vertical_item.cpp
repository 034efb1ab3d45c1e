#include "game/dress/dress_vertical_item.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "game/data/content_error.h"
#include "game/dress/dress_data.h"

namespace orl {

DressVerticalItem& DressVerticalItem::Create(eng::Node& node, BigEquipType category) {
  eng::Node* content = node.Find("Viewport/Content");
  if (!content) throw ContentError("Prefabs/Dress/DressVerticalItem", "no child \"Viewport/Content\"");
  DressVerticalItem& column = *node.AddComponent<DressVerticalItem>();
  column.category = category;
  column.createTransform_ = content;
  column.group_ = node.GetComponent<eng::CanvasGroup>();
  if (!column.group_) column.group_ = node.AddComponent<eng::CanvasGroup>();
  DressData::Instance().DressVerticalGroup[category] = &column;
  return column;
}

eng::Node& DressVerticalItem::CreateTransform() const {
  if (!createTransform_) throw ContentError("Prefabs/Dress/DressVerticalItem", "the column's content is gone");
  return *createTransform_;
}

void DressVerticalItem::SetCanvasActive(bool on) {
  if (eng::CanvasGroup* group = group_.Get()) eng::SetVisible(*group, on);
}

}  // namespace orl
