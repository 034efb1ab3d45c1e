/*
 * Delivers the lifecycle hooks, with flags that limit Awake and Start to one call and pair
 * OnEnable with OnDisable. Each flag changes before its hook runs, so a nested call does not
 * deliver it again.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"

namespace eng {

bool Component::isActiveAndEnabled() const {
  return enabled_ && isAlive() && node_ && node_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!node_ || !isAlive() || !node_->activeInHierarchy()) return;
  if (enabled) Activate();
  else Deactivate();
}

void Component::Activate() {
  if (!isAlive()) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Checked after Awake, which may itself have disabled or destroyed the component.
  if (enabled_ && !live_ && isAlive() && node_->activeInHierarchy()) {
    live_ = true;
    OnEnable();
  }
}

void Component::Deactivate() {
  if (live_) {
    live_ = false;
    OnDisable();
  }
}

void Component::RunStartIfNeeded() {
  if (!started_ && live_ && isAlive()) {
    started_ = true;
    Start();
  }
}

}  // namespace eng
