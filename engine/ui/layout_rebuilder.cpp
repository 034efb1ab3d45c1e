/*
 * Walks the scene tree bottom up and lays out groups and fitters, repeating until a pass changes
 * nothing. Visit hashes a group's inputs with Signature and compares the result with the group's
 * lastSignature to skip work that is already done. Since children are visited first, their stored
 * signatures are up to date when the parent hashes them.
 */
#include "engine/ui/layout_rebuilder.h"

#include <cstring>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace eng {

namespace {

struct Hash {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) { h ^= b[i]; h *= 1099511628211ull; }
  }
  // Hashes the raw bytes, so it suits types whose equal values have equal bytes, without padding.
  template <class T> void Add(const T& v) { Bytes(&v, sizeof v); }
  // The length goes in first, so that "ab" followed by "c" differs from "a" followed by "bc".
  void Add(std::string_view s) { Add(s.size()); Bytes(s.data(), s.size()); }
};

void AddTextInputs(Hash& h, const Node& n) {
  if (const auto* t = n.GetComponent<Text>()) {
    h.Add(std::string_view(t->text));
    h.Add(t->fontSize);
    h.Add(t->lineSpacing);
  }
}

// Everything a node's layout depends on: its own rect, and each child's
// presence, active flag, rect, texts and nested layout.
uint64_t Signature(const Node& node) {
  Hash h;
  const Rect r = node.rect().rect();
  h.Add(r.width);
  h.Add(r.height);
  AddTextInputs(h, node);
  for (const auto& c : node.children()) {
    const Node* k = c.get();
    h.Add(k);
    h.Add(k->isAlive());
    h.Add(k->activeSelf());
    h.Add(k->rect().version());
    AddTextInputs(h, *k);
    // Carries a change deeper in the tree up to this node, whose own hash looks just one level
    // down.
    if (const auto* g = k->GetComponent<LayoutGroup>()) h.Add(g->lastSignature);
  }
  if (const auto* g = node.GetComponent<LayoutGroup>()) {
    h.Add(g->enabled());
    h.Add(g->padding);
  }
  return h.h;
}

struct FitterState {
  const ContentSizeFitter* fitter;
  uint64_t signature;
};

int Visit(Node& node, bool& changed) {
  if (!node.isAlive() || !node.activeSelf()) return 0;
  int count = 0;
  for (const auto& c : node.children()) count += Visit(*c, changed);
  auto* group = node.GetComponent<LayoutGroup>();
  auto* fitter = node.GetComponent<ContentSizeFitter>();
  const bool hasGroup = group && group->enabled();
  const bool hasFitter = fitter && fitter->enabled();
  if (!hasGroup && !hasFitter) return count;
  const uint64_t before = Signature(node);
  if (hasGroup && group->lastSignature == before && !hasFitter) return count;
  bool did = false;
  // The fitter goes first because the group must arrange its children inside the fitted size.
  if (hasFitter) did |= fitter->Fit();
  if (hasGroup && (did || group->lastSignature != before)) did |= group->Arrange();
  // Hashed again because Arrange alters the children's rects; keeping `before` would make the
  // group look changed on the next visit.
  if (hasGroup) group->lastSignature = Signature(node);
  if (did) { changed = true; ++count; }
  return count;
}

}  // namespace

int LayoutRebuilder::RebuildAll(Scene& scene) {
  int total = 0;
  // A parent's arrangement can resize a child group; a few passes settle it.
  for (int pass = 0; pass < 4; ++pass) {
    // Reset for each pass, while `total` runs on, so a node laid out in two passes counts twice.
    bool changed = false;
    total += Visit(scene.root(), changed);
    if (!changed) break;
  }
  return total;
}

}  // namespace eng
