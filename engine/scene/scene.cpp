/*
 * Owns the node tree through a hidden root and releases destroyed objects in two phases. Destroy
 * marks an object, detaches it and parks it in a pending list; ReleaseDestroyed later runs the
 * hooks and frees the memory. Lookups and broadcasts walk down from the root, so parked objects
 * are out of their reach.
 */
#include "engine/scene/scene.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/log.h"

namespace eng {
namespace {
Scene* g_current = nullptr;
}  // namespace

void Scene::ReleaseHooks(Node& n) {
  for (auto& c : n.components()) {
    c->Deactivate();
    // OnDestroy is paired with an earlier awakening: a component that never awoke doesn't get it.
    // Deactivate comes first, and a node's components come before its children's.
    if (c->awoken_) c->OnDestroy();
  }
  for (auto& child : n.children()) ReleaseHooks(*child);
}

void Scene::Collect(const Node& n, std::vector<Component*>& out) {
  for (auto& c : n.components())
    if (c->live_) out.push_back(c.get());
  for (auto& child : n.children())
    if (child->activeSelf()) Collect(*child, out);
}

Scene::Scene() : root_(std::make_unique<Node>(*this, "")) {
  if (!g_current) g_current = this;
}

Scene::~Scene() {
  ReleaseDestroyed();
  // Release the live tree with its hooks too, so components can unregister.
  while (root_->childCount() > 0) Destroy(root_->child(root_->childCount() - 1));
  ReleaseDestroyed();
  if (g_current == this) g_current = nullptr;
}

Scene* Scene::Current() { return g_current; }
void Scene::SetCurrent(Scene* scene) { g_current = scene; }

Node* Scene::CreateNode(std::string name, Node* parent) {
  Node* target = parent ? parent : root_.get();
  auto node = std::make_unique<Node>(*this, std::move(name));
  Node* raw = node.get();
  target->Adopt(std::move(node));
  return raw;
}

Node* Scene::FindGlobal(std::string_view name) const {
  std::function<Node*(Node&)> search = [&](Node& n) -> Node* {
    for (auto& c : n.children()) {
      // An inactive node hides its whole subtree from this search, unlike FindPath, which finds
      // inactive nodes too.
      if (!c->activeSelf()) continue;
      if (c->name() == name) return c.get();
      if (Node* f = search(*c)) return f;
    }
    return nullptr;
  };
  return search(*root_);
}

Node* Scene::FindPath(std::string_view path) const { return root_->Find(path); }

void Scene::Destroy(Node* node) {
  // The life flag makes a repeated Destroy harmless, and the hidden root can't be destroyed.
  if (!node || !node->isAlive() || node == root_.get()) return;
  node->MarkTreeDestroyed();
  if (auto owned = node->Detach()) deadNodes_.push_back(std::move(owned));
}

void Scene::Destroy(Component* component) {
  if (!component || !component->isAlive()) return;
  component->MarkDestroyed();
  if (auto owned = component->node().DetachComponent(component))
    deadComponents_.push_back(std::move(owned));
}

void Scene::ReleaseDestroyed() {
  // Hooks may destroy more objects: loop until nothing is pending.
  while (hasPendingReleases()) {
    // The batch is moved out first, so hooks that destroy more objects append to the emptied
    // members and not to the vectors being iterated.
    auto nodes = std::move(deadNodes_);
    auto comps = std::move(deadComponents_);
    deadNodes_.clear();
    deadComponents_.clear();
    for (auto& c : comps) {
      c->Deactivate();
      if (c->awoken_) c->OnDestroy();
    }
    for (auto& n : nodes) ReleaseHooks(*n);
    // Memory is freed after all hooks of the batch have run, so a hook can still reach other
    // objects destroyed with it.
    comps.clear();
    nodes.clear();
  }
}

void Scene::CollectActiveComponents(std::vector<Component*>& out) const {
  out.clear();
  Collect(*root_, out);
}

void Scene::BroadcastApplicationFocus(bool hasFocus) {
  std::vector<Component*> components;
  CollectActiveComponents(components);
  for (Component* c : components) {
    // The list is a snapshot; an earlier handler may have destroyed or disabled this component
    // since.
    if (!c->isAlive() || !c->isActiveAndEnabled()) continue;
    try {
      c->OnApplicationFocus(hasFocus);
    } catch (const std::exception& e) {
      LogError(std::string("OnApplicationFocus: ") + e.what());
    }
  }
}

void Destroy(Component* component) {
  if (component) component->node().scene().Destroy(component);
}

}  // namespace eng
