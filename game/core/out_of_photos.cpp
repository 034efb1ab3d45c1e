/*
 * Switches marked nodes off on construction and on again on destruction, touching only those it
 * switched itself.
 */
#include "game/core/out_of_photos.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace orl {

HiddenFromPhotos::HiddenFromPhotos(eng::Scene& scene) {
  std::vector<OutOfPhotos*> marks;
  scene.root().GetComponentsInChildren(marks, false);
  for (OutOfPhotos* mark : marks) {
    eng::Node& node = mark->node();
    // Skipped nodes are not recorded, so the destructor cannot turn on something that was already
    // off.
    if (!node.activeSelf()) continue;
    node.SetActive(false);
    hidden_.emplace_back(&node);
  }
}

HiddenFromPhotos::~HiddenFromPhotos() {
  for (auto& node : hidden_)
    if (node) node->SetActive(true);
}

}  // namespace orl
