#pragma once
// What every catalogue category column shares, on the dress and the room
// screen alike: "Viewport/Content", where its buttons are created, and the
// canvas group that shows or hides the whole column.
#include <string>

#include "engine/scene/object.h"

namespace eng {
class CanvasGroup;
class Node;
}  // namespace eng

namespace orl {

struct CategoryColumn {
  // The layout the column was copied from, named in content errors.
  std::string layout;
  eng::Handle<eng::Node> content;
  eng::Handle<eng::CanvasGroup> group;

  // Binds `node`, adding a canvas group when it has none; throws ContentError
  // when it has no "Viewport/Content".
  static CategoryColumn Bind(eng::Node& node, std::string layout);

  // Throws ContentError once the content node is gone.
  eng::Node& Content() const;
  // Visible, interactable and hit-testable, or none of these.
  void SetShown(bool on) const;
  // The group lets the column be seen (alpha above zero).
  bool Visible() const;
  // Seen and taking taps.
  bool Shown() const;
};

}  // namespace orl
