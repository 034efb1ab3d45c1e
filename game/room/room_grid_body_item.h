#pragma once
// One cell of the Body list: a small still picture of a saved doll in
// "Player", its editable name in "InputField" and the "Delete" and "Edit"
// buttons. A tap on the cell places a copy of the doll in the room; every
// change of the name rewrites the doll's save file.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/data/local_data.h"

namespace eng {
class InputField;
class Node;
}  // namespace eng

namespace orl {

class RoomGridBodyItem : public eng::Component {
 public:
  // Builds the cell on `cell` (a "Prefabs/Room/RoomGridBodyItem" copy).
  static RoomGridBodyItem& Create(eng::Node& cell, LocalRoleData record);

  const LocalRoleData& record() const { return record_; }
  eng::InputField* nameField() const { return nameField_.Get(); }

  // The cell's delete button: the room screen asks first.
  void AskDelete();
  // Destroys the cell and deletes the doll's file.
  void Delete();
  // Leaves the room for the dress screen, editing this doll.
  void Edit();
  // Puts a new copy of the doll into the room at the cascade position.
  void PlaceInRoom();
  // Stores an edited name in the doll's file.
  void OnNameChanged(const std::string& text);

 private:
  LocalRoleData record_;
  eng::Handle<eng::InputField> nameField_;
};

}  // namespace orl
