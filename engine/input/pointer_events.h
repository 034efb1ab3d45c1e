#pragma once
// What the event system tells the components it reaches: the pointer event
// data and one interface per kind of pointer event. A component receives an
// event by implementing the interface; the event system looks for it on the
// object under the pointer and then up its ancestors.
//
// Raw pointers in PointerEventData are valid during the call only.
#include "engine/scene/math.h"

namespace eng {

class Camera;
class Node;

struct PointerEventData {
  Vec2 position;        // screen pixels, y up
  Vec2 pressPosition;   // where the pointer went down
  Vec2 delta;           // movement since the previous event
  Vec2 scrollDelta;     // wheel steps (y up = away from the user)
  const Camera* pressEventCamera = nullptr;  // camera of the canvas hit at the press
  const Camera* enterEventCamera = nullptr;  // camera of the canvas hit now
  Node* pointerCurrentRaycast = nullptr;     // top-most object under the pointer now
  Node* pointerEnter = nullptr;              // object the pointer is over
  Node* pointerPress = nullptr;              // object that took the press
  Node* pointerDrag = nullptr;               // object being dragged
  bool dragging = false;
  bool eligibleForClick = false;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace eng
