#pragma once
// Enums of the panel framework and the boxed open arguments.
#include <any>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orl {

// The canvas layer a panel's layout goes under (children of "CanvasRoot").
enum class PanelOrder : int32_t { Canvas = 0, CanvasEffect = 1, CanvasWindows = 2, CanvasTips = 3 };

// What happens to a panel when it closes.
enum class CacheType : int32_t {
  Always = 0,    // hidden and kept for the rest of the run
  Cache = 1,     // hidden, destroyed 5 seconds later unless reopened before
  RealTime = 2,  // destroyed at once
};

// Arguments of PanelController::Open, read by position in OnShow.
using PanelArgs = std::vector<std::any>;

// Reads argument `index` as T; ints, floats and enums convert among each other
// so callers may pass 1 or 1.0f. Throws ContentError when absent or unfit.
int ArgInt(const PanelArgs& args, std::size_t index);
float ArgFloat(const PanelArgs& args, std::size_t index);
// An enum argument, given as the enum or as its integer value.
template <class E>
E ArgEnum(const PanelArgs& args, std::size_t index) {
  if (index < args.size())
    if (auto* e = std::any_cast<E>(&args[index])) return *e;
  return static_cast<E>(ArgInt(args, index));
}

}  // namespace orl
