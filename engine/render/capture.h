#pragma once
// Screen capture: the scene drawn into an off-screen target and read back as
// a picture (what a camera rendering into a texture gives).
#include <memory>

namespace eng {

class Node;
class Picture;
class Scene;

// The scene as the screen shows it, drawn at width x height pixels (the
// screen is mapped onto the whole target); null when no target can be made.
std::shared_ptr<Picture> CaptureScene(Scene& scene, int width, int height);

// `node` and its subtree alone over a transparent background, its rect mapped
// onto the whole width x height target (a picture of one object with its alpha
// channel); null when no target can be made.
std::shared_ptr<Picture> CaptureNode(Scene& scene, const Node& node, int width, int height);

}  // namespace eng
