/*
 * Picks where table text comes from: a set source replaces the engine's resources entirely, with
 * no fallback between them.
 */
#include "game/data/table_manager.h"

#include "engine/assets/resources.h"

namespace orl {

std::string TableManager::LoadText(std::string_view resource) const {
  std::optional<std::string> text = source_ ? source_(resource) : eng::Resources::LoadText(resource);
  if (!text) throw ContentError(resource, "resource not found");
  return std::move(*text);
}

}  // namespace orl
