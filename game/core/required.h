#pragma once
// Lookups of what content must provide: a layout by resource path, a child
// by slash path, a component on it. Each missing piece is a content error
// naming the layout it belongs to (`where`), which abandons the current step.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/layout.h"
#include "engine/scene/node.h"

namespace orl {

// The layout at resource path `path`, through the installed loader.
std::shared_ptr<const eng::LayoutTemplate> RequirePrefab(const std::string& path);

eng::Node& RequireChild(eng::Node& root, std::string_view path, std::string_view where);
[[noreturn]] void ThrowMissingComponent(std::string_view path, std::string_view where);

template <class T>
T& RequireComponent(eng::Node& root, std::string_view path, std::string_view where) {
  if (T* c = RequireChild(root, path, where).GetComponent<T>()) return *c;
  ThrowMissingComponent(path, where);
}

}  // namespace orl
