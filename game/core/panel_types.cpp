/*
 * Reads boxed open arguments by position, trying one stored type after another and converting the
 * first match. An absent index or a type outside the list ends in Unfit, which throws
 * ContentError.
 */
#include "game/core/panel_types.h"

#include <string>

#include "game/base/content_error.h"

namespace orl {
namespace {
[[noreturn]] void Unfit(size_t index, const char* what) {
  throw ContentError("panel arguments", "argument " + std::to_string(index) + " is not " + what);
}
}  // namespace

int ArgInt(const PanelArgs& args, size_t index) {
  if (index >= args.size()) Unfit(index, "given");
  const std::any& a = args[index];
  // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
  // exact types only, so each accepted type needs its own line.
  if (auto* i = std::any_cast<int>(&a)) return *i;
  // The cast drops the fraction: 2.9f is read as 2.
  if (auto* f = std::any_cast<float>(&a)) return static_cast<int>(*f);
  if (auto* d = std::any_cast<double>(&a)) return static_cast<int>(*d);
  if (auto* l = std::any_cast<long>(&a)) return static_cast<int>(*l);
  Unfit(index, "a number");
}

float ArgFloat(const PanelArgs& args, size_t index) {
  if (index >= args.size()) Unfit(index, "given");
  const std::any& a = args[index];
  if (auto* f = std::any_cast<float>(&a)) return *f;
  if (auto* d = std::any_cast<double>(&a)) return static_cast<float>(*d);
  if (auto* i = std::any_cast<int>(&a)) return static_cast<float>(*i);
  Unfit(index, "a number");
}

}  // namespace orl
