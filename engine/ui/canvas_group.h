#pragma once
// Opacity and input switches for a whole subtree. Alpha multiplies down the
// tree; a group that does not block raycasts or is not interactable makes its
// whole subtree so, unless a group below ignores its parents.
#include "engine/scene/component.h"

namespace eng {

class Node;

class CanvasGroup : public Component {
 public:
  static constexpr uint32_t kKind = kind::kCanvasGroup;
  CanvasGroup() { kinds_ |= kKind; }
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined settings seen by `node` (its own groups and those above).
  static float AlphaFor(const Node& node);
  static bool BlocksRaycastsFor(const Node& node);
  static bool InteractableFor(const Node& node);
};

// The panels' visibility switch: on = blocks raycasts, interactable, alpha 1;
// off = neither, alpha 0. The subtree stays in the scene either way.
void SetVisible(CanvasGroup& group, bool on);

}  // namespace eng
