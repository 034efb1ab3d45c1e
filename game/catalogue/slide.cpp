/*
 * Starts one anchored-position tween per call, along a single axis, and returns without waiting
 * for the slide to end.
 */
#include "game/catalogue/slide.h"

#include "engine/tween/tweens.h"

namespace orl {

void SlideX(eng::Node* node, float x, float seconds) {
  if (node) eng::DOAnchorPosX(*node, x, seconds).SetEase(eng::Ease::InFlash);
}

void SlideY(eng::Node* node, float y, float seconds) {
  if (node) eng::DOAnchorPosY(*node, y, seconds).SetEase(eng::Ease::InFlash);
}

}  // namespace orl
