#pragma once
// One item button of the dress catalogue: a frame (the button's own image,
// showing the selected or the not-selected look), the item's thumbnail in
// "showImage" and the animation badge "anim". Selecting puts the item on the
// doll, deselecting takes it off; take-off buttons only change their frame.
//
// The thumbnail is decoded the first time the button can be seen (its column
// shown and the button listed), not when the button is built: a catalogue has
// hundreds of buttons and the player sees one column at a time.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/data/records.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace orl {

class DressVerticalItem;

class DressItem : public eng::Component {
 public:
  // Builds the button on `node` (a "Prefabs/Dress/DressItem" copy) for `row`
  // and registers it in DressAllGridItem.
  static DressItem& Create(eng::Node& node, const DressJsonObject& row);

  DressJsonObject m_table;

  // Shows (true) or hides (false) the button; a hidden button takes no room.
  void Lock(bool visible);
  // Puts the thumbnail into "showImage" if the button can be seen and has not
  // asked for it yet. A missing thumbnail leaves the image empty and is not
  // asked for again.
  void ShowThumbnail();
  // True once the thumbnail was asked for (whether or not there was one).
  bool ThumbnailRequested() const { return thumbnailRequested_; }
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
  bool CanBeSeen() const;

  eng::Handle<eng::Image> frame_;
  eng::Handle<eng::Image> thumbnail_;
  eng::Handle<DressVerticalItem> column_;
  bool inColumn_ = false;  // false: a button outside the catalogue, seen whenever listed
  eng::Handle<eng::Node> animIcon_;
  std::string thumbnailArchive_;
  bool thumbnailRequested_ = false;
  bool frameSelected_ = false;
};

}  // namespace orl
