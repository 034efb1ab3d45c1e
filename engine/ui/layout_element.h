#pragma once
// Overrides what layout groups and fitters read from a node: its preferred
// size (negative: not set) or that it takes no part in the layout at all.
#include "engine/scene/component.h"

namespace eng {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;
};

}  // namespace eng
