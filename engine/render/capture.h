#pragma once
// Screen capture: the scene drawn into an off-screen target and read back as
// a picture (what a camera rendering into a texture gives).
#include <memory>

namespace eng {

class Picture;
class Scene;

// The scene as the screen shows it, drawn at width x height pixels (the
// screen is mapped onto the whole target); null when no target can be made.
std::shared_ptr<Picture> CaptureScene(Scene& scene, int width, int height);

}  // namespace eng
