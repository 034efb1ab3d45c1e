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
#include <string_view>

#include "engine/scene/object.h"

namespace eng {

class Node;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  Node& node() const { return *node_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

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
