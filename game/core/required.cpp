/*
 * Turns a failed content lookup into a ContentError, so callers get a usable layout or node back
 * and need no null check of their own.
 */
#include "game/core/required.h"

#include "game/base/content_error.h"
#include "game/core/loader.h"

namespace orl {

std::shared_ptr<const eng::LayoutTemplate> RequirePrefab(const std::string& path) {
  auto layout = LoaderManager::Instance().loader().LoadPrefab(path);
  if (!layout) throw ContentError(path, "layout not found");
  return layout;
}

eng::Node& RequireChild(eng::Node& root, std::string_view path, std::string_view where) {
  eng::Node* node = root.Find(path);
  // The error is filed under `where`, while the message quotes the child path.
  if (!node) throw ContentError(std::string(where), "no child \"" + std::string(path) + "\"");
  return *node;
}

void ThrowMissingComponent(std::string_view path, std::string_view where) {
  throw ContentError(std::string(where), "child \"" + std::string(path) + "\" lacks the expected component");
}

}  // namespace orl
