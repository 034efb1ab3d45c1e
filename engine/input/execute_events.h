#pragma once
// Finding and calling event handlers on nodes. Handlers are components that
// are active and enabled and implement the handler interface H.
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/object.h"

namespace eng {

// Whether `node` carries at least one live handler of kind H.
template <class H>
bool HasHandler(const Node& node) {
  for (const auto& c : node.components())
    if (c->isAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// `node` or its first ancestor carrying a handler of kind H, or null.
template <class H>
Node* GetEventHandler(Node* node) {
  for (Node* n = node; n; n = n->parent())
    if (n->isAlive() && HasHandler<H>(*n)) return n;
  return nullptr;
}

// Calls `call(handler)` on every handler of kind H on `node`. A handler may
// destroy components or the node itself: the set is taken first and every
// handler is checked to be alive before it is called. True if any was called.
template <class H, class F>
bool ExecuteOn(Node* node, F&& call) {
  if (!node || !node->isAlive()) return false;
  std::vector<Handle<Component>> targets;
  for (const auto& c : node->components())
    if (c->isAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  bool any = false;
  for (auto& t : targets) {
    Component* c = t.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    call(*dynamic_cast<H*>(c));
    any = true;
  }
  return any;
}

// Bubbling: runs the handlers of the first node from `node` upwards that has
// any; returns that node (null when none).
template <class H, class F>
Node* ExecuteHierarchy(Node* node, F&& call) {
  Node* target = GetEventHandler<H>(node);
  if (target) ExecuteOn<H>(target, call);
  return target;
}

}  // namespace eng
