#pragma once
// A movable object of the room (a decoration, a word-art sticker, a speech
// bubble or a saved doll): the component on the root of its layout, whose own
// image is its hit area. A press brings it to the front; a drag carries it
// through the room panel's drag layer "Temp" and drops it back into the room,
// or onto the delete target "Delete", which removes it. A tap on a speech
// bubble edits its text, except the tap right after a drag of that bubble.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "game/data/shared_types.h"

namespace eng {
class Image;
class InputField;
class Picture;
class Text;
}  // namespace eng

namespace orl {

class RoomMoveItem : public eng::Component,
                     public eng::IPointerDownHandler,
                     public eng::IBeginDragHandler,
                     public eng::IDragHandler,
                     public eng::IEndDragHandler,
                     public eng::IPointerClickHandler {
 public:
  // Step of the cascade position of new objects, and where it wraps to 0.
  static constexpr int kCascadeStep = 10;
  // Layout units between a dropped object's centre and the room's edges.
  static constexpr float kRoomMargin = 80.0f;

  RoomMoveType moveType = RoomMoveType::Decorate;
  int32_t SaveDataID = 0;
  eng::Vec3 grabOffset{};
  bool justDragged = false;
  int dragSiblingIndex = 0;

  // Shows `picture` at its natural size (a missing picture leaves the image empty).
  void SetSprite(const std::shared_ptr<eng::Picture>& picture);
  // The bubble's text (speech bubbles).
  void SetText(std::string_view text);
  // What the bubble's child "Text" shows (empty for other kinds).
  std::string ShownText() const;
  // Places a new object at the cascade position (p, p) and advances RoomPos.
  void SetOffset();
  // Puts the object, held in the drag layer, back into the room at its remembered place.
  void RestPos();
  // An object dropped outside the room (past the window's edge) comes back in,
  // its centre at least kRoomMargin inside the room's edges, so it can be
  // grabbed again.
  void KeepInsideRoom();

  eng::Image* image() const { return image_.Get(); }
  eng::InputField* TextField();

  void Awake() override;
  void OnPointerDown(eng::PointerEventData& data) override;
  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;
  void OnPointerClick(eng::PointerEventData& data) override;

 private:
  void FollowPointer(const eng::PointerEventData& data);
  eng::Text* PlaceholderText();

  eng::Handle<eng::Image> image_;
  eng::Handle<eng::InputField> text_;
  eng::Handle<eng::Text> placeholder_;
};

}  // namespace orl
