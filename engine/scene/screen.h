#pragma once
// The display the game draws into: size in pixels and density. The host sets
// it; screen coordinates have their origin at the lower-left corner, y up.
namespace eng {

struct Screen {
  static inline int width = 1920;
  static inline int height = 1080;
  static inline float dpi = 96.0f;
};

}  // namespace eng
