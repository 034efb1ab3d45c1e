#pragma once
// The back key (Escape) is first offered to what is open on top and closes
// with it (the story's log); only a press that nothing takes goes on to the
// exit hint and the exit dialog.
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace orl {

class BackKey {
 public:
  // `take` is offered every press while `owner` lives, the latest listener
  // first; it answers whether it used the press.
  static void Listen(eng::Component& owner, std::function<bool()> take);
  // Offers one press; true when a listener used it.
  static bool Offer();

 private:
  struct Listener {
    eng::Handle<eng::Component> owner;
    std::function<bool()> take;
  };
  static inline std::vector<Listener> listeners_;
};

}  // namespace orl
