#pragma once
// The look every catalogue category tab shares, on the dress and the room
// screen alike: the tab's own image as background, the category icon "Image"
// and the highlight "select". Selected, the background clears, the highlight
// shows and the icon moves left.
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/base/guarded.h"

namespace eng {
class Image;
}  // namespace eng

namespace orl {

struct CategoryTabLook {
  eng::Handle<eng::Image> background;
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Image> select;

  // The parts found on a tab node; a missing part stays empty and is skipped.
  static CategoryTabLook Find(eng::Node& tab);

  void Apply(bool selected) const;
  // The category's picture `picName` from `archive` on the icon.
  void LoadIcon(const std::string& archive, const std::string& picName) const;
};

// Clicks on the tab node's button call tab.OnClickTab() for as long as the tab lives.
template <class Tab>
void ForwardTabClicks(eng::Node& node, Tab& tab) {
  if (auto* button = node.GetComponent<eng::Button>()) {
    button->onClick.AddListener(WhileAlive(tab, &Tab::OnClickTab));
  }
}

}  // namespace orl
