/*
 * Keeps one frame's key presses and pointer edges in static state; BeginFrame must run before that
 * frame's Record calls, or the getters still report the previous frame.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace eng {

bool Input::GetKeyDown(std::string_view name) {
  return std::find(keysDown_.begin(), keysDown_.end(), name) != keysDown_.end();
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && pointerDownThisFrame_; }
bool Input::GetMouseButton(int button) { return button == 0 && pointerHeld_; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && pointerUpThisFrame_; }

void Input::BeginFrame() {
  keysDown_.clear();
  pointerDownThisFrame_ = false;
  pointerUpThisFrame_ = false;
}

void Input::RecordKeyDown(std::string_view name) {
  if (!GetKeyDown(name)) keysDown_.emplace_back(name);
}

void Input::RecordPointer(bool down, Vec2 position) {
  mousePosition = Vec3{position, 0};
  if (down) pointerDownThisFrame_ = true;
  else pointerUpThisFrame_ = true;
  // Not reset by BeginFrame; a press and release within one frame leave both edge flags true but
  // this false.
  pointerHeld_ = down;
}

}  // namespace eng
