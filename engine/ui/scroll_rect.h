#pragma once
// A scrolling view: its content moves inside the viewport when dragged or
// scrolled with the wheel, kept inside the viewport (Clamped) or not
// (Unrestricted), and glides on after a drag with inertia.
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Node;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };  // Elastic behaves as Clamped

  Handle<Node> content;
  Handle<Node> viewport;  // null: the scroll rect's own node
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 1.0f;
  // Layout units one wheel step scrolls at sensitivity 1.
  static constexpr float kWheelStep = 40.0f;
  UiEvent<Vec2> onValueChanged;  // the normalized position

  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // 0..1 per axis: x 0 = left edge shown, y 0 = bottom edge shown.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  // Moves the content the least it takes to bring `target` (a node inside it)
  // into the viewport along the axes that scroll, staying clamped; the
  // content stops gliding.
  void ScrollToShow(const Node& target);

  void OnDisable() override;
  void LateUpdate() override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 private:
  struct Bounds { Vec2 min, max; };
  const Node* View() const;
  // Content and view rectangles in the content's parent space.
  bool GetBounds(Bounds& view, Bounds& contentBounds) const;
  // How far the content must move to be back inside (Clamped), for a content moved by `delta`.
  Vec2 ClampOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 anchored);
  bool LocalPointer(const PointerEventData& data, Vec2& out) const;

  bool dragging_ = false;
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 velocity_{};
  Vec2 prevPosition_{};
  bool havePrev_ = false;
  Vec2 lastNormalized_{-1, -1};
};

}  // namespace eng
