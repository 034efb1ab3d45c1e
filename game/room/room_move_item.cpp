/*
 * Lets the player drag, drop and delete an object of the room. A drag lifts the node into the
 * panel's drag layer and follows the finger; its end either destroys the object on the delete
 * target or puts it back with RestPos and pulls it inside with KeepInsideRoom. Speech bubbles also
 * have a text field, which a plain tap activates. Without an open room panel the steps that need
 * it are skipped.
 */
#include "game/room/room_move_item.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "game/data/common_data.h"
#include "game/room/room_panel.h"

namespace orl {

namespace {
constexpr const char* kDeleteTarget = "Delete";

eng::Text* TextOf(const eng::Node& node, const char* child) {
  eng::Node* n = node.FindChild(child);
  return n ? n->GetComponent<eng::Text>() : nullptr;
}
}  // namespace

void RoomMoveItem::Awake() {
  image_ = node().GetComponent<eng::Image>();
  // A bubble's field shows its text in the sibling "Text" and its placeholder
  // in "Placeholder" (layouts cannot refer to siblings).
  if (eng::Node* field = node().FindChild("InputField")) {
    if (auto* input = field->GetComponent<eng::InputField>()) {
      // Set only where the layout left the reference empty.
      if (!input->textComponent) input->textComponent = TextOf(node(), "Text");
      if (!input->placeholder) input->placeholder = TextOf(node(), "Placeholder");
    }
  }
}

eng::InputField* RoomMoveItem::TextField() {
  // The found field is cached; while there is none, each call searches again.
  if (!text_)
    if (eng::Node* field = node().FindChild("InputField")) text_ = field->GetComponent<eng::InputField>();
  return text_.Get();
}

eng::Text* RoomMoveItem::PlaceholderText() {
  if (!placeholder_) placeholder_ = TextOf(node(), "Placeholder");
  return placeholder_.Get();
}

void RoomMoveItem::SetSprite(const std::shared_ptr<eng::Picture>& picture) {
  eng::Image* img = image_.Get();
  // An object without an Image on its root ignores the picture.
  if (!img) return;
  img->sprite = picture;
  // A null picture clears the sprite but leaves the size as it was.
  if (picture) img->SetNativeSize();
}

void RoomMoveItem::SetText(std::string_view text) {
  if (eng::InputField* field = TextField()) field->SetText(text);
}

std::string RoomMoveItem::ShownText() const {
  const eng::Text* shown = TextOf(node(), "Text");
  return shown ? shown->text : std::string();
}

void RoomMoveItem::SetOffset() {
  GameData& progress = CommonData::Instance().GameData();
  const int p = progress.RoomPos();
  // One value serves both axes, so new objects form a diagonal: with p = 60 this one lands at (60,
  // 60) and the next is kCascadeStep further on each axis.
  node().rect().SetAnchoredPosition({static_cast<float>(p), static_cast<float>(p)});
  progress.SetRoomPos(p + kCascadeStep);  // wraps to 0 at 300
}

void RoomMoveItem::OnPointerDown(eng::PointerEventData&) { node().SetAsLastSibling(); }

void RoomMoveItem::OnBeginDrag(eng::PointerEventData& data) {
  RoomPanel* panel = RoomPanel::Instance();
  // The press has already brought the object to the front, so this is normally the last index in
  // the room.
  dragSiblingIndex = node().GetSiblingIndex();
  if (panel && panel->Temp()) node().SetParent(panel->Temp(), true);
  if (moveType == RoomMoveType::Chat)
    if (eng::Text* placeholder = PlaceholderText()) placeholder->raycastTarget = false;
  // With its raycast off, the object no longer covers what lies under the finger, so OnEndDrag can
  // find the delete target there. A bubble's placeholder is switched off above for the same
  // reason.
  if (eng::Image* img = image_.Get()) img->raycastTarget = false;
  justDragged = true;
  if (panel) panel->SetDeleteIcon(true);
  // Measured after the move to the drag layer, so the offset fits the position the object has
  // there.
  const eng::Vec2 finger = eng::ScreenToWorld(data.position, data.pressEventCamera);
  const eng::Vec3 position = node().rect().position();
  // Keeps the grabbed spot under the finger: an object at x = 5 grabbed at x = 3 has offset 2, and
  // with the finger at 10 it stands at 12.
  grabOffset = {position.x - finger.x, position.y - finger.y, 0};
  FollowPointer(data);
}

void RoomMoveItem::OnDrag(eng::PointerEventData& data) { FollowPointer(data); }

void RoomMoveItem::FollowPointer(const eng::PointerEventData& data) {
  const eng::Vec2 finger = eng::ScreenToWorld(data.position, data.pressEventCamera);
  // A NaN or infinite coordinate would otherwise be written into the object's position.
  if (!std::isfinite(finger.x) || !std::isfinite(finger.y)) return;  // stays where it is
  const eng::Vec3 position = node().rect().position();
  node().rect().SetPosition({finger.x + grabOffset.x, finger.y + grabOffset.y, position.z});
}

void RoomMoveItem::OnEndDrag(eng::PointerEventData& data) {
  RoomPanel* panel = RoomPanel::Instance();
  // Comes before the early return below, so the delete icon goes away however the drag ends.
  if (panel) panel->SetDeleteIcon(false);
  // The room's own delete target, not any control of that name (a doll cell's delete
  // button in the list is one too).
  const eng::Node* dropped = data.pointerCurrentRaycast;
  const eng::Node* target = panel ? panel->DeleteTarget() : nullptr;
  // When the panel knows its target, both the name and the node must match; without one the name
  // alone decides.
  if (dropped && dropped->name() == kDeleteTarget && (!target || dropped == target)) {
    eng::Destroy(&node());
    return;
  }
  // Put back first, so the bounds are checked with the object under its final parent.
  RestPos();
  KeepInsideRoom();
  // Anything still held in the drag layer returns to the room as well.
  if (eng::Node* temp = panel ? panel->Temp() : nullptr) {
    // Collected before anything moves, because RestPos takes nodes out of temp and would shift the
    // child indices during the loop.
    std::vector<eng::Handle<RoomMoveItem>> held;
    for (size_t i = 0; i < temp->childCount(); ++i)
      if (auto* item = temp->child(i)->GetComponent<RoomMoveItem>()) held.emplace_back(item);
    for (auto& item : held)
      if (item) item->RestPos();
  }
}

void RoomMoveItem::RestPos() {
  RoomPanel* panel = RoomPanel::Instance();
  eng::Node* content = panel ? panel->Content() : nullptr;
  if (!content) return;
  node().SetParent(content, true);
  node().SetSiblingIndex(dragSiblingIndex);
  if (eng::Image* img = image_.Get()) img->raycastTarget = true;
  // Unlike the image, the placeholder is not switched on again.
  if (eng::Text* placeholder = placeholder_.Get()) placeholder->raycastTarget = false;
}

void RoomMoveItem::KeepInsideRoom() {
  RoomPanel* panel = RoomPanel::Instance();
  eng::Image* room = panel ? panel->BgImage() : nullptr;
  if (!room) return;
  // The room's rectangle, shrunk by the margin, and the object's centre, in world units.
  eng::Vec3 bounds[4], object[4];
  room->node().rect().GetWorldCorners(bounds);
  node().rect().GetWorldCorners(object);
  // The corners are in world units, so the margin is scaled from the room's own units to match.
  const float margin = kRoomMargin * room->node().rect().lossyScale().x;
  const float minX = bounds[0].x + margin, maxX = bounds[2].x - margin;
  const float minY = bounds[0].y + margin, maxY = bounds[2].y - margin;
  const float cx = (object[0].x + object[2].x) / 2, cy = (object[0].y + object[2].y) / 2;
  // Also needed by std::clamp, whose result is undefined when the lower bound exceeds the upper.
  if (minX > maxX || minY > maxY) return;  // a room smaller than its margins
  // Only the centre is held inside, so edges may still stick out. With limits 1 and 9 and a centre
  // at 12, dx is 9 - 12 = -3.
  const float dx = std::clamp(cx, minX, maxX) - cx, dy = std::clamp(cy, minY, maxY) - cy;
  if (dx == 0 && dy == 0) return;
  const eng::Vec3 p = node().rect().position();
  node().rect().SetPosition({p.x + dx, p.y + dy, p.z});
}

void RoomMoveItem::OnPointerClick(eng::PointerEventData& data) {
  if (moveType != RoomMoveType::Chat) return;
  if (justDragged) {
    justDragged = false;  // the tap that follows a drag does not open the keyboard
    return;
  }
  // The click arrives at the object, so it is passed on to the field by hand.
  if (eng::InputField* field = TextField()) field->OnPointerClick(data);
}

}  // namespace orl
