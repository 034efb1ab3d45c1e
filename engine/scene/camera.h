#pragma once
// Orthographic camera looking down -z at its node's position; it shows
// 2 * orthographicSize world units of height (10 by default).
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace eng {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;

  // The first enabled camera created (the scene's main camera), or null.
  static Camera* main();

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  float WorldUnitsPerPixel() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
