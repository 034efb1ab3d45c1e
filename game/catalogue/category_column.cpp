/*
 * Binds a column to its content node and canvas group, then answers visibility questions from the
 * group alone. Both are held as handles, so once the nodes are gone Content throws, while SetShown
 * does nothing and the two queries return false.
 */
#include "game/catalogue/category_column.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "game/base/content_error.h"

namespace orl {

CategoryColumn CategoryColumn::Bind(eng::Node& node, std::string layout) {
  eng::Node* found = node.Find("Viewport/Content");
  if (!found) throw ContentError(layout, "no child \"Viewport/Content\"");
  CategoryColumn column;
  // Moved only after the check above, whose error still needs the layout name.
  column.layout = std::move(layout);
  column.content = found;
  column.group = node.GetComponent<eng::CanvasGroup>();
  if (!column.group) column.group = node.AddComponent<eng::CanvasGroup>();
  return column;
}

eng::Node& CategoryColumn::Content() const {
  if (!content) throw ContentError(layout, "the column's content is gone");
  return *content;
}

void CategoryColumn::SetShown(bool on) const {
  if (eng::CanvasGroup* canvas = group.Get()) eng::SetVisible(*canvas, on);
}

bool CategoryColumn::Visible() const {
  const eng::CanvasGroup* canvas = group.Get();
  return canvas && canvas->alpha > 0.0f;
}

bool CategoryColumn::Shown() const {
  const eng::CanvasGroup* canvas = group.Get();
  // With alpha 0.5 and blocksRaycasts off, a column is Visible but not Shown.
  return canvas && canvas->alpha > 0.0f && canvas->blocksRaycasts;
}

}  // namespace orl
