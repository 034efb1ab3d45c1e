#pragma once
// A saved doll drawn from its save record: one layer per worn item, in the
// record's order (back to front), hair tinted with the record's hair colour
// under an untinted highlight, hand items with a skin-tinted line. Unlike the
// dress-up doll there are no layer containers and nothing is registered.
// RoomGridRole is the still picture in a doll cell; RoomRole is the doll
// placed in the room, whose animated layers play their frames.
#include <memory>

#include "engine/scene/component.h"
#include "game/data/local_data.h"

namespace eng {
struct LayoutTemplate;
}

namespace orl {

class RoomRoleBase : public eng::Component {
 public:
  // Builds the layers under this node; nothing when `record` is absent.
  void CreateRole(const LocalRoleData* record);

 protected:
  virtual bool Animates() const = 0;
};

class RoomGridRole : public RoomRoleBase {
 protected:
  bool Animates() const override { return false; }
};

class RoomRole : public RoomRoleBase {
 protected:
  bool Animates() const override { return true; }
};

}  // namespace orl
