#pragma once
// A root canvas shows its subtree in screen space through the main camera.
// Its rectangle is the screen divided by the scale factor of its scaler, so
// layouts authored at the reference resolution fit any window.
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/rect_transform.h"

namespace eng {

class Camera;

// Scales a canvas with the screen size. MatchWidthOrHeight: match 0 follows
// the width, 1 the height, values in between blend logarithmically. Expand:
// the screen's shape decides, so the whole reference area is always visible
// (the width is matched on screens narrower than the reference, the height on
// wider ones); it is read from the screen on every call, so it follows resizes.
class CanvasScaler : public Component {
 public:
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
  static constexpr uint32_t kKind = kind::kCanvasScaler;
  CanvasScaler() { kinds_ |= kKind; }

  Vec2 referenceResolution{1920, 1080};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;

  float ScaleFactor() const;
  // The match in effect for the current screen: matchWidthOrHeight, or under
  // Expand 0 (width) or 1 (height) by the screen's shape.
  float EffectiveMatch() const;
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
