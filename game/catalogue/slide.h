#pragma once
// The catalogue screens' slides: a part of the screen moves along one axis of
// its anchored position with the flash easing (no-op for a part that is gone).
#include "engine/scene/node.h"

namespace orl {

void SlideX(eng::Node* node, float x, float seconds);
void SlideY(eng::Node* node, float y, float seconds);

}  // namespace orl
