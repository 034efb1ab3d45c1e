#pragma once
// Conversions between screen pixels (origin lower-left, y up), world units and
// a node's local rect space, through the camera that shows the node's canvas.
#include "engine/scene/math.h"
#include "engine/scene/rect_transform.h"

namespace eng {

class Camera;
class Canvas;
class Node;

// The root canvas above (or on) `node`, or null.
Canvas* RootCanvasOf(const Node& node);
// The camera that shows `node`'s root canvas (null: no camera at all; then
// the world is taken as centred on the screen, 10 units high).
const Camera* CameraFor(const Node& node);

Vec2 WorldToScreen(Vec2 world, const Camera* camera);
Vec2 ScreenToWorld(Vec2 screen, const Camera* camera);

// The screen point in `node`'s local space; false when the node's transform
// cannot be inverted (a zero scale).
bool ScreenPointToLocal(const Node& node, Vec2 screen, const Camera* camera, Vec2& local);
// Axis-aligned screen rectangle around the node's rect.
Rect ScreenBounds(const Node& node, const Camera* camera);

}  // namespace eng
