#include "game/core/back_key.h"

#include <algorithm>
#include <utility>

namespace orl {

void BackKey::Listen(eng::Component& owner, std::function<bool()> take) {
  listeners_.push_back({eng::Handle<eng::Component>(&owner), std::move(take)});
}

bool BackKey::Offer() {
  std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
  // A copy: a listener may add or end listeners while it runs.
  const std::vector<Listener> now = listeners_;
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (it->owner && it->take()) return true;
  return false;
}

}  // namespace orl
