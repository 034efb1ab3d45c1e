#pragma once
// One item button of the room catalogue: the item's thumbnail in "showImage";
// a tap applies the item (a background, or a new object in the room).
#include "engine/scene/component.h"
#include "game/data/records.h"

namespace eng {
class Node;
}

namespace orl {

class RoomGridItem : public eng::Component {
 public:
  // Builds the button on `node` (a "Prefabs/Room/RoomGridItem" copy) for `row`
  // and registers it in RoomAllGridItem. Rows shown only by owned suits start hidden.
  static RoomGridItem& Create(eng::Node& node, const RoomJsonObject& row);

  RoomJsonObject m_table;

  // Shows (true) or hides (false) the button; a hidden button takes no room.
  void Lock(bool visible);
  bool IsListed() const;
  void OnClickItem();
};

}  // namespace orl
