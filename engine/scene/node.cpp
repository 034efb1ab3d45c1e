/*
 * Keeps the tree consistent while nodes are moved, reordered, switched on or off and searched. A
 * parent holds each child by unique_ptr and the child points back through parent_, so Detach and
 * Adopt update both sides. Changes of activity are pushed down by PropagateActive, which calls
 * Activate or Deactivate on the components. SetParent combines these steps: it reads the old
 * state, moves the node, solves for the new local placement and then propagates activity if it
 * changed.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/scene.h"

namespace eng {

Node::Node(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

// The explicit order matters: left to themselves, members are destroyed in reverse order of
// declaration, which would free components_ before children_.
Node::~Node() {
  // Children first, then components, so nothing outlives what it points to.
  children_.clear();
  components_.clear();
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->activeSelf_) return false;
  // Checking this node's own life flag is enough, because MarkTreeDestroyed marks whole subtrees.
  return isAlive();
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  // Under an inactive ancestor the components are already off, so just the flag changes; it takes
  // effect when that ancestor is switched on.
  if (parentActive && isAlive()) PropagateActive(active);
}

void Node::PropagateActive(bool nowActive) {
  // Indices, not iterators: hooks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (nowActive) c->Activate();
    else c->Deactivate();
  }
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->activeSelf_) children_[i]->PropagateActive(nowActive);
}

Node* Node::CreateChild(std::string name) { return scene_.CreateNode(std::move(name), this); }

int Node::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  const int from = GetSiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
  if (from == to) return;
  auto self = std::move(sib[from]);
  sib.erase(sib.begin() + from);
  // The index counts positions after the removal, so the node ends up exactly at `to`. Moving A
  // from 0 to 2 in A B C D leaves B C D, then gives B C A D.
  sib.insert(sib.begin() + to, std::move(self));
  parent_->rect_.Changed();
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

// Hands ownership to the caller, who must keep the result or the node is deleted. Null for the
// scene's hidden root, which has no parent.
std::unique_ptr<Node> Node::Detach() {
  if (!parent_) return nullptr;
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& p) { return p.get() == this; });
  if (it == sib.end()) return nullptr;
  std::unique_ptr<Node> self = std::move(*it);
  sib.erase(it);
  parent_->rect_.Changed();
  parent_ = nullptr;
  return self;
}

void Node::Adopt(std::unique_ptr<Node> child, int index) {
  child->parent_ = this;
  // A negative or too large index appends.
  if (index < 0 || index >= static_cast<int>(children_.size())) children_.push_back(std::move(child));
  else children_.insert(children_.begin() + index, std::move(child));
  rect_.Changed();
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
  Node* target = newParent ? newParent : &scene_.root();
  // IsChildOf also counts the node itself, so this refuses both self-parenting and moving a node
  // below its own descendant, which would cut a loop off from the tree.
  if (target == parent_ || target->IsChildOf(this) || !isAlive()) return;
  const bool wasActive = activeInHierarchy();
  // Must be read before Detach, since it is computed through the old parent chain.
  Affine world = rect_.LocalToWorld();
  auto self = Detach();
  if (!self) return;
  target->Adopt(std::move(self));
  if (worldPositionStays) {
    // Re-express the old world placement in the new parent's space.
    const Affine parentWorld = target == &scene_.root() ? Affine{} : target->rect_.LocalToWorld();
    // With a parent at x = 100 and scale 2, a world x of 300 becomes (300 - 100) / 2 = 100
    // locally.
    const Affine local = parentWorld.Inverse() * world;
    rect_.rotationZ_ = local.RotationDegrees();
    const Vec2 s = local.ScaleFactors();
    rect_.scale_ = {s.x, s.y, rect_.scale_.z};
    // Goes through the setter because the stored value is the anchored position, which depends on
    // the new parent's rectangle.
    rect_.SetLocalPosition({local.tx, local.ty, rect_.z_});
  }
  rect_.Changed();
  const bool nowActive = activeInHierarchy();
  // Hooks run last, when the node is in its new place, and just when the effective state differs.
  if (wasActive != nowActive) PropagateActive(nowActive);
}

Node* Node::FindChild(std::string_view name, int occurrence) const {
  for (const auto& c : children_) {
    if (c->name_ == name && c->isAlive()) {
      // Destroyed nodes are not counted, so occurrence numbers the living children of that name in
      // sibling order.
      if (occurrence == 0) return c.get();
      --occurrence;
    }
  }
  return nullptr;
}

// Walks one step per slash and stops with null at the first step that isn't found. Empty steps are
// skipped, so "a//b" equals "a/b", and an empty path yields this node.
Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) continue;
    int occurrence = 0;
    if (step.back() == ']') {
      const size_t open = step.rfind('[');
      if (open != std::string_view::npos) {
        // For "Row[2]" open is 3, so the digits are the 6 - 3 - 2 = 1 character "2", and the third
        // "Row" is wanted. If the brackets hold anything but a whole number, they stay part of the
        // name.
        std::string_view digits = step.substr(open + 1, step.size() - open - 2);
        int n = 0;
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (ec == std::errc{} && p == digits.data() + digits.size() && !digits.empty()) {
          occurrence = n;
          step = step.substr(0, open);
        }
      }
    }
    at = at->FindChild(step, occurrence);
  }
  return const_cast<Node*>(at);
}

std::string Node::Path() const {
  if (!parent_ || parent_ == &scene_.root()) return name_;
  return parent_->Path() + "/" + name_;
}

Component* Node::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner must be set before Activate, so hooks can already reach their node.
  raw->node_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy()) raw->Activate();
  return raw;
}

std::unique_ptr<Component> Node::DetachComponent(Component* c) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const auto& p) { return p.get() == c; });
  if (it == components_.end()) return nullptr;
  std::unique_ptr<Component> owned = std::move(*it);
  components_.erase(it);
  return owned;
}

// Marks the whole subtree, so handles to any node or component in it yield null at once, although
// the memory is still held.
void Node::MarkTreeDestroyed() {
  MarkDestroyed();
  for (auto& c : components_) c->MarkDestroyed();
  for (auto& n : children_) n->MarkTreeDestroyed();
}

}  // namespace eng
