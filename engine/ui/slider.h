#pragma once
// A value between minValue and maxValue (0 and 1 by default) picked by
// pressing or dragging along the slider; the fill and the handle follow it.
// Any change of the value, from the pointer or from code, runs onValueChanged.
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Node;

class Slider : public Component,
               public IPointerDownHandler,
               public IBeginDragHandler,
               public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  Handle<Node> fillRect;    // stretched from the start to the value
  Handle<Node> handleRect;  // placed at the value
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped (and rounded with wholeNumbers); runs onValueChanged when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void Start() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  bool Set(float v, bool notify);
  void UpdateVisuals();
  void FollowPointer(const PointerEventData& data);
  bool Usable() const;

  float value_ = 0.0f;
};

}  // namespace eng
