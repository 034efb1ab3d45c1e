#pragma once
// The scene: owner of the node tree, global lookups, and deferred release of
// destroyed objects. One scene is current at a time (the game has one).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace eng {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene* Current();
  static void SetCurrent(Scene* scene);

  // A new node under `parent`, or a new root of the scene when null.
  Node* CreateNode(std::string name, Node* parent = nullptr);

  // Top-level nodes are the children of this hidden root.
  Node& root() const { return *root_; }
  // First active node of that name anywhere in the scene (depth first).
  Node* FindGlobal(std::string_view name) const;
  // Slash path from the scene root ("CanvasRoot/Canvas/StartPanel(Clone)/BG").
  Node* FindPath(std::string_view path) const;

  // Detaches at once (gone from its parent and from every lookup); released,
  // with OnDisable/OnDestroy, by ReleaseDestroyed at the end of the frame.
  void Destroy(Node* node);
  void Destroy(Component* component);
  void ReleaseDestroyed();
  bool hasPendingReleases() const { return !deadNodes_.empty() || !deadComponents_.empty(); }

  // Tells every active component that the application lost or regained focus.
  void BroadcastApplicationFocus(bool hasFocus);

  // Every component that is active and enabled, in tree order (reuses `out`).
  void CollectActiveComponents(std::vector<Component*>& out) const;

 private:
  static void ReleaseHooks(Node& node);
  static void Collect(const Node& node, std::vector<Component*>& out);

  std::unique_ptr<Node> root_;
  std::vector<std::unique_ptr<Node>> deadNodes_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
};

// Shorthands for the current scene, as game code uses them.
inline void Destroy(Node* node) { if (node) node->scene().Destroy(node); }
void Destroy(Component* component);

}  // namespace eng
