/*
 * Answers what a node inherits from the canvas groups on itself and its ancestors. One upward walk
 * serves the three queries: alpha keeps multiplying, while the two switches end the walk at the
 * first group that says no. With no enabled group on the way, the answers are 1, true and true.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/node.h"

namespace eng {

namespace {
// Visits the enabled groups from `node` upwards until one ignores its parents;
// `visit` returns false to stop early.
template <class F>
void ForEachGroup(const Node& node, F&& visit) {
  for (const Node* n = &node; n; n = n->parent()) {
    bool stop = false;
    for (const auto& c : n->components()) {
      const auto* g = Node::As<CanvasGroup>(c.get());
      if (!g || !g->isAlive() || !g->enabled()) continue;
      if (!visit(*g)) return;
      // Acts only after the node's other components are visited, so a second group on the same
      // node still counts.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::AlphaFor(const Node& node) {
  float a = 1.0f;
  // A group at 0.5 under one at 0.8 gives 0.4.
  ForEachGroup(node, [&](const CanvasGroup& g) { a *= g.alpha; return true; });
  return a;
}

bool CanvasGroup::BlocksRaycastsFor(const Node& node) {
  bool blocks = true;
  // Returning the switch stops at the first false, so a group further up cannot overwrite it with
  // true.
  ForEachGroup(node, [&](const CanvasGroup& g) { blocks = g.blocksRaycasts; return blocks; });
  return blocks;
}

bool CanvasGroup::InteractableFor(const Node& node) {
  bool on = true;
  ForEachGroup(node, [&](const CanvasGroup& g) { on = g.interactable; return on; });
  return on;
}

void SetVisible(CanvasGroup& group, bool on) {
  group.blocksRaycasts = on;
  group.interactable = on;
  group.alpha = on ? 1.0f : 0.0f;
}

}  // namespace eng
