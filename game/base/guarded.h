#pragma once
// UI callbacks and timed steps of the game run guarded: an error (a missing
// table row, resource or text) is logged and abandons only that callback.
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/log.h"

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

}  // namespace orl
