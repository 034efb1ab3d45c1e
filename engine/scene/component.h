#pragma once
// Behaviour attached to a node. The frame loop calls the hooks of components
// whose node is active in the hierarchy and which are enabled:
//   Awake     once, when first active (right away if added to an active node)
//   OnEnable  every time it becomes active and enabled
//   Start     once, before its first Update
//   Update, LateUpdate  every frame
//   OnDisable when it stops being active and enabled
//   OnDestroy when it is released (end of the frame it was destroyed in)
//   OnApplicationFocus when the application loses or regains focus
#include <cstdint>
#include <string_view>

#include "engine/scene/object.h"

namespace eng {

class Node;

// The engine components that the per-frame paths (layout, drawing, hits)
// look up, as bits: a class with `static constexpr uint32_t kKind` sets its
// bit in its constructor, and Node::GetComponent finds it by the bit instead
// of by a dynamic_cast. Derived classes keep their bases' bits.
namespace kind {
inline constexpr uint32_t kCanvas = 1u << 0;
inline constexpr uint32_t kCanvasScaler = 1u << 1;
inline constexpr uint32_t kGraphic = 1u << 2;
inline constexpr uint32_t kImage = 1u << 3;
inline constexpr uint32_t kText = 1u << 4;
inline constexpr uint32_t kRectMask = 1u << 5;
inline constexpr uint32_t kCanvasGroup = 1u << 6;
}  // namespace kind

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  Node& node() const { return *node_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  // The kind bits of the looked-up engine classes this component is.
  uint32_t kinds() const { return kinds_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}

  // Called by the frame loop before the first Update.
  void RunStartIfNeeded();

 protected:
  uint32_t kinds_ = 0;

 private:
  friend class Node;
  friend class Scene;
  void Activate();    // node became active in hierarchy (or component added/enabled)
  void Deactivate();  // the reverse

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered, OnDisable not yet
};

}  // namespace eng
