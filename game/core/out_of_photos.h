#pragma once
// Marks a node that a photo of the room leaves out: what stands in on the
// desktop for things a device draws outside the game's picture (the ad banner
// strip) or what only a mouse shows (a tab's name tag). While a
// HiddenFromPhotos lives, every active marked node is switched off; it comes
// back as it was when the guard goes, in the same frame, so the screen never
// shows the gap.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace orl {

class OutOfPhotos : public eng::Component {};

class HiddenFromPhotos {
 public:
  explicit HiddenFromPhotos(eng::Scene& scene);
  ~HiddenFromPhotos();
  HiddenFromPhotos(const HiddenFromPhotos&) = delete;
  HiddenFromPhotos& operator=(const HiddenFromPhotos&) = delete;

 private:
  std::vector<eng::Handle<eng::Node>> hidden_;
};

}  // namespace orl
