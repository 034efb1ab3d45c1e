#pragma once
// A root canvas shows its subtree in screen space through the main camera.
// Its rectangle is the screen divided by the scale factor of its scaler, so
// layouts authored at the reference resolution fit any window.
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/rect_transform.h"

namespace eng {

class Camera;

// Scales a canvas with the screen size: match 0 follows the width, 1 the
// height, values in between blend logarithmically.
class CanvasScaler : public Component {
 public:
  static constexpr uint32_t kKind = kind::kCanvasScaler;
  CanvasScaler() { kinds_ |= kKind; }
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.0f;

  float ScaleFactor() const;
};

class Canvas : public Component {
 public:
  static constexpr uint32_t kKind = kind::kCanvas;
  Canvas() { kinds_ |= kKind; }
  int sortingOrder = 0;
  Camera* worldCamera = nullptr;  // null: the main camera

  bool isRootCanvas() const;
  float scaleFactor() const;   // screen pixels per canvas unit
  Vec2 canvasSize() const;     // in canvas units
  Affine WorldMatrix() const;  // canvas-local (pivot at the centre) to world
  Camera* camera() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace eng
