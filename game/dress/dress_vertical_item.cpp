#include "game/dress/dress_vertical_item.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "game/data/content_error.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"

namespace orl {

DressVerticalItem& DressVerticalItem::Create(eng::Node& node, BigEquipType category) {
  eng::Node* content = node.Find("Viewport/Content");
  if (!content) throw ContentError("Prefabs/Dress/DressVerticalItem", "no child \"Viewport/Content\"");
  DressVerticalItem& column = *node.AddComponent<DressVerticalItem>();
  column.category = category;
  column.createTransform_ = content;
  column.group_ = node.GetComponent<eng::CanvasGroup>();
  if (!column.group_) column.group_ = node.AddComponent<eng::CanvasGroup>();
  column.shown_ = column.group_->alpha > 0.0f;
  DressData::Instance().DressVerticalGroup[category] = &column;
  return column;
}

eng::Node& DressVerticalItem::CreateTransform() const {
  if (!createTransform_) throw ContentError("Prefabs/Dress/DressVerticalItem", "the column's content is gone");
  return *createTransform_;
}

void DressVerticalItem::SetCanvasActive(bool on) {
  if (eng::CanvasGroup* group = group_.Get()) eng::SetVisible(*group, on);
  shown_ = on;
  if (!on) return;
  if (eng::Node* content = createTransform_.Get())
    for (size_t i = 0; i < content->childCount(); ++i)
      if (DressItem* item = content->child(i)->GetComponent<DressItem>()) item->ShowThumbnail();
}

}  // namespace orl
