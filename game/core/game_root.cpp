/*
 * Hands out the registered root component, throwing when there is none, and clears the
 * registration only if the component being destroyed still holds it.
 */
#include "game/core/game_root.h"

#include "game/base/content_error.h"

namespace orl {

eng::Component& GameRoot::SequenceHost() {
  if (!_instance) throw ContentError("scene", "no GameLanuch on the root object");
  return *_instance;
}

void GameRoot::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

}  // namespace orl
