#pragma once
// One item button of the dress catalogue: a frame (the button's own image,
// showing the selected or the not-selected look), the item's thumbnail in
// "showImage" and the animation badge "anim". Selecting puts the item on the
// doll, deselecting takes it off; take-off buttons only change their frame.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/data/records.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace orl {

class DressItem : public eng::Component {
 public:
  // Builds the button on `node` (a "Prefabs/Dress/DressItem" copy) for `row`
  // and registers it in DressAllGridItem.
  static DressItem& Create(eng::Node& node, const DressJsonObject& row);

  DressJsonObject m_table;

  // Shows (true) or hides (false) the button; a hidden button takes no room.
  void Lock(bool visible);
  void OnClickItem();
  // Selected frame, and the item goes on the doll.
  void OnSelect();
  // Unselected frame, and the item comes off the doll.
  void OnDisSelect();
  // The same as OnDisSelect: a rebuilt outfit replaces this item.
  void ByReplace();
  // Only the frame: take-off buttons never put a picture on the doll.
  void DeleteID(bool selected);

  // True while the frame shows the selected look.
  bool FrameSelected() const { return frameSelected_; }
  eng::Node* AnimIcon();

 private:
  void SetFrame(bool selected);

  eng::Handle<eng::Image> frame_;
  eng::Handle<eng::Node> animIcon_;
  bool frameSelected_ = false;
};

}  // namespace orl
