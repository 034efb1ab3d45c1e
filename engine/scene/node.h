#pragma once
// A node of the scene tree: a name, an active flag, a rect transform, ordered
// children and components. Nodes are owned by their parent (roots by the
// scene); Destroy detaches at once and releases at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace eng {

class Scene;
class Canvas;

class Node final : public Object {
 public:
  // Use Scene::CreateNode or Node::CreateChild.
  Node(Scene& scene, std::string name);
  ~Node() override;

  Scene& scene() const { return scene_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }

  // --- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // --- hierarchy
  // Null for a top-level node.
  Node* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  Node* CreateChild(std::string name);
  size_t childCount() const { return children_.size(); }
  Node* child(size_t index) const { return children_[index].get(); }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the valid range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Moves this node under `parent` (null: a root of the scene), appended last.
  // With worldPositionStays the world position, rotation and scale are kept;
  // otherwise the local placement is kept.
  void SetParent(Node* parent, bool worldPositionStays = true);
  bool IsChildOf(const Node* ancestor) const;

  // "a/b/c" relative to this node; a step may end in "[N]" for the N-th (from
  // 0) of several children of that name. Inactive children are found too.
  Node* Find(std::string_view path) const;
  // First direct child of that name, or null.
  Node* FindChild(std::string_view name, int occurrence = 0) const;
  // Slash path from the scene root down to this node (for messages).
  std::string Path() const;

  // --- components
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = As<T>(c.get()); t && c->isAlive()) return t;
    return nullptr;
  }
  // The component as a T, or null: by its kind bit where T has one.
  template <class T>
  static T* As(Component* c) {
    if constexpr (requires { T::kKind; }) {
      return (c->kinds() & T::kKind) ? static_cast<T*>(c) : nullptr;
    } else {
      return dynamic_cast<T*>(c);
    }
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& n : children_) {
      if (!includeInactive && !n->activeSelf()) continue;
      if (auto* t = n->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& c : components_)
      if (auto* t = As<T>(c.get()); t && c->isAlive()) out.push_back(t);
    for (const auto& n : children_)
      if (includeInactive || n->activeSelf()) n->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent())
      if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* AttachComponent(std::unique_ptr<Component> component);

 private:
  friend class Scene;
  friend class Component;
  void PropagateActive(bool nowActive);
  std::unique_ptr<Node> Detach();
  void Adopt(std::unique_ptr<Node> child, int index = -1);
  void MarkTreeDestroyed();
  std::unique_ptr<Component> DetachComponent(Component* c);

  friend class Canvas;
  friend class RectTransform;
  Scene& scene_;
  Canvas* canvas_ = nullptr;  // set while a Canvas component sits on this node
  std::string name_;
  RectTransform rect_{*this};
  bool activeSelf_ = true;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
