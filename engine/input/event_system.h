#pragma once
// Turns the host's raw pointer, key and text events into UI events. Events are
// queued as they arrive and dispatched in ProcessInput(), the first step of a
// frame: the top-most raycast target under the pointer gets pointer down, up
// and click; drags start past a threshold and go to the first object with a
// drag handler; the wheel scrolls. There is one pointer (mouse or touch).
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/pointer_events.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

namespace eng {

class Camera;
class Graphic;
class Node;
class Scene;

struct RaycastResult {
  Node* node = nullptr;
  Graphic* graphic = nullptr;
  const Camera* camera = nullptr;
  int sortingOrder = 0;  // of the root canvas
  int depth = 0;         // draw index within all canvases (higher = drawn later)
};

class EventSystem {
 public:
  explicit EventSystem(Scene& scene);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The most recently created event system still alive, or null.
  static EventSystem* current();

  // Pixels the pointer must travel from the press before a drag begins.
  float dragThreshold = 10.0f;

  // --- raw events from the host (screen pixels, origin lower-left, y up)
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  void Wheel(Vec2 steps);
  void KeyDown(std::string_view name);
  void TextInput(std::string_view utf8);
  void TextEditing(std::string_view utf8, int cursor);

  // Dispatches everything queued since the last call.
  void ProcessInput();

  // Every raycast target under the point, top-most first (root canvases by
  // sorting order, then hierarchy order: later is on top).
  void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) const;
  // The top-most object under the point, or null.
  Node* RaycastTop(Vec2 screenPoint) const;
  // The centre of `node`'s rect on the screen, where clicks on it land.
  static Vec2 CentreOnScreen(const Node& node);
  // Whether the pointer at `screenPoint` would reach `node`: the top-most hit
  // there is the node or inside it. `hit` receives that hit.
  bool Reaches(const Node& node, Vec2 screenPoint, RaycastResult* hit = nullptr) const;
  // Sends a click to `node` as if it were tapped at its centre (handlers on
  // the node or its nearest ancestor that has any). True if one ran.
  bool ExecuteClick(Node& node);

  bool pointerHeld() const { return pressed_; }
  bool dragging() const { return dragging_; }

 private:
  enum class Kind { Down, Move, Up, Wheel, Key, Text, Editing };
  struct Event {
    Kind kind;
    Vec2 vec;
    std::string text;
    int cursor = 0;
  };
  void HandleDown(Vec2 p);
  void HandleMove(Vec2 p);
  void HandleUp(Vec2 p);
  void HandleWheel(Vec2 steps);
  void HandleKey(const std::string& name);
  void UpdateHover(Node* now, PointerEventData& data);
  PointerEventData MakeData(Vec2 p, const RaycastResult* hit);

  Scene& scene_;
  std::vector<Event> queue_;
  std::vector<Event> processing_;
  mutable std::vector<RaycastResult> hits_;

  bool pressed_ = false;
  bool dragging_ = false;
  Vec2 position_{};
  Vec2 pressPosition_{};
  const Camera* pressCamera_ = nullptr;
  Handle<Node> pressNode_;  // took the pointer down (down or click handler)
  Handle<Node> clickNode_;  // click handler under the press
  Handle<Node> dragNode_;   // drag handler under the press
  Handle<Node> hoverNode_;
  std::vector<Handle<Node>> hoverChain_;
};

}  // namespace eng
