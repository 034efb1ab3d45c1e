/*
 * Collects the ids from the RoleItem components found below the doll's node, so the result follows
 * the scene tree and not the registry.
 */
#include "game/quiz/quiz_role.h"

#include "engine/scene/node.h"
#include "game/doll/role_item.h"

namespace orl {

std::vector<int> QuizRole::Layers() const {
  std::vector<RoleItem*> found;
  node().GetComponentsInChildren(found, true);
  std::vector<int> ids;
  ids.reserve(found.size());
  for (const RoleItem* picture : found) ids.push_back(picture->m_table.ID);
  return ids;
}

}  // namespace orl
