#pragma once
// Calls that must not outlive or outfail their purpose.
//
// Guarded: a step that runs outside the engine's own guards (a host callback,
// one step of a longer operation) logs an error (a missing table row,
// resource or text) and abandons only that step. The engine already guards
// UI listeners, tween callbacks, timers and sequences.
//
// WhileAlive: a listener that calls owner.*method only while the owner lives,
// for a widget whose listener belongs to another component.
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace orl {

template <class F>
auto Guarded(F fn) {
  return [fn = std::move(fn)](auto&&... args) {
    try {
      fn(std::forward<decltype(args)>(args)...);
    } catch (const std::exception& e) {
      eng::LogError(std::string("callback abandoned: ") + e.what());
    }
  };
}

template <class C, class... A>
auto WhileAlive(C& owner, void (C::*method)(A...)) {
  return [owner = eng::Handle<C>(&owner), method](A... args) {
    if (owner) (owner.Get()->*method)(args...);
  };
}

}  // namespace orl
