#pragma once
// Polled input state for game code: keys and the pointer as seen in the
// current frame. The event system updates it at the start of every frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace eng {

class Input {
 public:
  // True in the frame the key went down ("escape", "return", "a", ...).
  static bool GetKeyDown(std::string_view name);
  // Pointer button 0 (mouse or touch): went down / is held / went up this frame.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Last pointer position in screen pixels (y up).
  static inline Vec3 mousePosition{};

  // --- driven by the event system
  static void BeginFrame();
  static void RecordKeyDown(std::string_view name);
  static void RecordPointer(bool down, Vec2 position);
  static void RecordPointerMove(Vec2 position) { mousePosition = Vec3{position, 0}; }

 private:
  static inline std::vector<std::string> keysDown_;
  static inline bool pointerDownThisFrame_ = false;
  static inline bool pointerUpThisFrame_ = false;
  static inline bool pointerHeld_ = false;
};

}  // namespace eng
