// Saved dolls in the room: the Body list newest first, cells with name
// editing, delete and edit, placing dolls and how a doll is drawn.
#include <fstream>
#include <set>

#include "engine/input/text_focus.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/data/event_temp_data.h"
#include "game/data/language_manager.h"
#include "game/dress/dress_panel.h"
#include "game/dress/dress_role.h"
#include "game/doll/role_item.h"
#include "game/room/room_dolls.h"
#include "game/room/room_grid_body_item.h"
#include "game/room/room_role.h"
#include "game/room/room_vertical_item.h"
#include "tests/game/logic/room_fixture.h"

namespace orl::testing {
namespace {

// Saved dolls below are lists of these item ids. The position in a list is the drawing layer, with
// the first id at the back.
constexpr int kBody = 1001;
constexpr int kBackHair = 3001;
constexpr int kFrontHair = 2001;
constexpr int kBlinkingEye = 4009;  // a yoyo animation
constexpr int kHandItem = 16001;    // on the hand sub-slot: gets the skin line

// The helpers walk the live node tree on each call and cache nothing, so they stay right after a
// delete, a reopening or a restart. A cell pointer kept by a test does not outlive its room panel.
class RoomDolls : public RoomScreen {
 protected:
  eng::Node& list() const { return RoomData::Instance().List(RoomMoveType::Body)->CreateTransform(); }
  // Children without a RoomGridBodyItem are skipped. The AddBG head is one of them, so Cells()[0]
  // is child 1 of the list.
  std::vector<RoomGridBodyItem*> Cells() const {
    std::vector<RoomGridBodyItem*> cells;
    for (size_t i = 0; i < list().childCount(); ++i)
      if (auto* cell = list().child(i)->GetComponent<RoomGridBodyItem>()) cells.push_back(cell);
    return cells;
  }
  std::vector<int> CellIds() const {
    std::vector<int> ids;
    for (auto* cell : Cells()) ids.push_back(cell->record().SaveNameID);
    return ids;
  }
  // Returns null when no cell has that number. Tests that dereference the result at once rely on
  // having saved the doll before the room was opened.
  RoomGridBodyItem* Cell(int id) const {
    for (auto* cell : Cells())
      if (cell->record().SaveNameID == id) return cell;
    return nullptr;
  }
  // This must match the name the game itself gives a doll's file, for example BodySave_5.data for
  // 5. If the two drifted apart, the checks that a file is gone would pass without proving
  // anything.
  std::filesystem::path DollFile(int id) const {
    return data.path() / "BodyDir" / ("BodySave_" + std::to_string(id) + ".data");
  }
  // Objects() also holds decorations, bubbles and words, so the dolls are picked out by moveType.
  // They keep the order of Objects(), and the placing test counts on the earlier copy coming
  // first.
  std::vector<RoomMoveItem*> Dolls() const {
    std::vector<RoomMoveItem*> dolls;
    for (auto* item : Objects())
      if (item->moveType == RoomMoveType::Body) dolls.push_back(item);
    return dolls;
  }
  // The layer images of a doll, back to front.
  static std::vector<eng::Node*> Layers(const eng::Node& doll) {
    // Only direct children count as layers. A highlight or skin line is a child of its layer, so
    // it never changes the number of layers or their indices.
    std::vector<eng::Node*> layers;
    for (size_t i = 0; i < doll.childCount(); ++i) layers.push_back(doll.child(i));
    return layers;
  }
};

TEST_F(RoomDolls, WithNoSavedDollsTheListHoldsOnlyTheAddButton) {
  // Checked before the room opens, so that the directory found afterwards must have been made by
  // the opening.
  ASSERT_FALSE(std::filesystem::exists(data.path() / "BodyDir"));
  OpenRoom();
  EXPECT_TRUE(std::filesystem::is_directory(data.path() / "BodyDir"));
  ASSERT_EQ(list().childCount(), 1u);
  EXPECT_EQ(list().child(0)->name(), "AddBG");
  EXPECT_NE(list().Find("AddBG/Add"), nullptr);
}

TEST_F(RoomDolls, TheListIsNewestFirstAndSkipsFilesThatAreNotDolls) {
  SaveDoll(1, {kBody}, "Anna");
  SaveDoll(2, {kBody, kFrontHair}, "Bea");
  SaveDoll(3, {kBody}, "Cleo");
  SaveDoll(10, {kBody}, "Dora");  // 10 after 3: numbers, not names, give the order
  std::ofstream(data.path() / "BodyDir" / "notes.txt") << "not a doll";
  std::ofstream(data.path() / "BodyDir" / "BodySave_7.data") << "\x00\x01\x02 broken";
  OpenRoom();
  EXPECT_EQ(list().child(0)->name(), "AddBG");  // the head stays first
  // Sorted as text, newest first, the same numbers would come out as 3, 2, 10, 1.
  EXPECT_EQ(CellIds(), (std::vector<int>{10, 3, 2, 1}));
  std::vector<std::string> names;
  for (auto* cell : Cells()) names.push_back(cell->nameField()->text());
  EXPECT_EQ(names, (std::vector<std::string>{"Dora", "Cleo", "Bea", "Anna"}));
  Screenshot("h13-room-dolls.png");
}

TEST_F(RoomDolls, ADollIsItsFileNeverATemporaryCopyNorTheNumberInItsRecord) {
  SaveDoll(2, {kBody}, "Bea");
  // A complete copy that a kill between write and rename left behind.
  std::filesystem::copy_file(DollFile(2), data.path() / "BodyDir" / "BodySave_2.data.tmp4321_99");
  // A file whose record carries another doll's number.
  LocalRoleData eve;
  // The record says 2 but goes into the file of doll 5, so the two sources of the number disagree
  // and the checks below show which one wins.
  eve.SaveNameID = 2;
  eve.NickName = "Eve";
  eve.roleData = {kBody};
  // Binary mode keeps the serialized bytes unchanged on every platform. The unnamed stream closes
  // at the end of this statement, so the file is complete before the restart reads it.
  std::ofstream(DollFile(5), std::ios::binary) << SerializeLocalData(eve);
  Restart();
  EXPECT_FALSE(std::filesystem::exists(data.path() / "BodyDir" / "BodySave_2.data.tmp4321_99")) << "cleared at start";
  OpenRoom();
  // CellIds() reads the number from each loaded record, so a 5 here means that loading replaced
  // the 2 stored in the file.
  EXPECT_EQ(CellIds(), (std::vector<int>{5, 2}));
  // If the stored 2 were still in use, this rename would land in Bea's file and the delete below
  // would remove her doll.
  Cell(5)->nameField()->SetText("Eva");  // renaming writes the file it was read from
  EXPECT_EQ(ReadSavedDoll(5)->NickName, "Eva");
  EXPECT_EQ(ReadSavedDoll(2)->NickName, "Bea");
  Cell(5)->Delete();
  game->Frames(1);
  EXPECT_FALSE(std::filesystem::exists(DollFile(5)));
  EXPECT_TRUE(std::filesystem::exists(DollFile(2))) << "the other doll stays";
  EXPECT_EQ(CellIds(), (std::vector<int>{2}));
}

TEST_F(RoomDolls, ADollOfEndlessLayersWearsOneItemPerSubSlot) {
  std::vector<int> layers;
  // The pattern repeats every three entries: i = 0 gives the body, 1 the front hair and 2 the id
  // 999999. Over 65536 entries that makes 21846 bodies and 21845 of each of the others.
  for (int i = 0; i < 65536; ++i) layers.push_back(i % 3 == 0 ? kBody : i % 3 == 1 ? kFrontHair : 999999);
  SaveDoll(3, layers);
  OpenRoom();
  ASSERT_NE(Cell(3), nullptr);
  // The list is already cut down in the loaded record, not only when drawn: repeats collapse to
  // one, 999999 drops out, and the first appearances keep their order. The thumbnail then needs
  // just two layer nodes.
  EXPECT_EQ(Cell(3)->record().roleData, (std::vector<int>{kBody, kFrontHair}));
  EXPECT_EQ(Layers(*Cell(3)->node().Find("Player")->child(0)).size(), 2u);
}

TEST_F(RoomDolls, RenamingRewritesTheFileOnEveryChangeAndLasts) {
  SaveDoll(4, {kBody}, "Doll 4");
  OpenRoom();
  RoomGridBodyItem* cell = Cell(4);
  ASSERT_NE(cell, nullptr);
  Click(cell->nameField()->node());
  ASSERT_TRUE(cell->nameField()->isFocused());
  // The tap selects the whole name; "end" keeps it and goes to its end.
  EXPECT_EQ(cell->nameField()->selectionEnd() - cell->nameField()->selectionStart(), 6);
  // Without this key the first backspace would delete the whole selected name. From the end, two
  // backspaces take the 4 and then the space, so "Doll 4" becomes "Doll".
  game->host().events().KeyDown("end");
  game->Frames(1);
  for (int i = 0; i < 2; ++i) {
    game->host().events().KeyDown("backspace");
    game->Frames(1);
  }
  // The file is read while the field still has the focus, which shows that saving does not wait
  // for the return key.
  EXPECT_EQ(ReadSavedDoll(4)->NickName, "Doll");
  game->host().events().TextInput("y");
  game->Frames(1);
  EXPECT_EQ(ReadSavedDoll(4)->NickName, "Dolly");
  EXPECT_EQ(ReadSavedDoll(4)->roleData, (std::vector<int>{kBody}));  // only the name changed
  game->host().events().KeyDown("return");
  game->Frames(1);
  EXPECT_EQ(Objects().size(), 0u);  // editing the name places nothing

  CloseRoom();
  // After a restart the name can only come from the file, not from a cell or record left in
  // memory.
  Restart();
  OpenRoom();
  EXPECT_EQ(Cell(4)->nameField()->text(), "Dolly");
}

TEST_F(RoomDolls, ALongNameShowsShortenedAndItsFileKeepsItWhole) {
  const std::string name = "Princess Anastasia Rose";  // longer than the 12 one may type, wider than the field
  SaveDoll(6, {kBody}, name);
  OpenRoom();
  eng::InputField* field = Cell(6)->nameField();
  // The field's text() is the full value, while textComponent is the label that draws it.
  // Shortening may touch only the label, so both are checked.
  const eng::Text* shown = field->textComponent.Get();
  EXPECT_EQ(field->text(), name);
  EXPECT_TRUE(shown->text.ends_with("…")) << shown->text;
  EXPECT_LE(shown->preferredWidth(), shown->node().rect().rect().width + 0.5f) << "inside its box";
  // Looking at it (tap, then return) changes nothing in the file.
  Click(field->node());
  game->host().events().KeyDown("return");
  game->Frames(1);
  // Were the label's shortened text written back when editing ends, the file would now hold the
  // name cut off with an ellipsis.
  EXPECT_EQ(ReadSavedDoll(6)->NickName, name);
  // A tap and typing replace it.
  Click(field->node());
  game->host().events().TextInput("Mia");
  game->Frames(1);
  EXPECT_EQ(ReadSavedDoll(6)->NickName, "Mia");
  EXPECT_EQ(shown->text, "Mia");
}

TEST_F(RoomDolls, PlacingADollTwiceMakesTwoCopiesOneStepApart) {
  SaveDoll(5, {kBackHair, kBody, kBlinkingEye, kFrontHair, kHandItem});
  OpenRoom();
  Click(Cell(5)->node());
  Click(Cell(5)->node());
  auto dolls = Dolls();
  ASSERT_EQ(dolls.size(), 2u);
  for (auto* doll : dolls) {
    EXPECT_EQ(doll->SaveDataID, 5);
    EXPECT_EQ(doll->node().name(), "RoomRole(Clone)");
  }
  const eng::Vec2 a = dolls[0]->node().rect().anchoredPosition(), b = dolls[1]->node().rect().anchoredPosition();
  EXPECT_EQ(b.x - a.x, 10.0f);
  EXPECT_EQ(b.y - a.y, 10.0f);
  Screenshot("h13-room-doll-placed.png");
}

TEST_F(RoomDolls, ADollIsDrawnFromItsRecord) {
  SaveDoll(6, {kBackHair, kBody, kBlinkingEye, kFrontHair, kHandItem});
  OpenRoom();
  Click(Cell(6)->node());
  game->Frames(2);
  const eng::Color hair = ColorFromLabel("8E5E3E");
  // The skin colour is looked up in the table but the hair colour is written out, so a new skin
  // label needs no change here while a new hair tint does.
  const eng::Color skin = ColorFromLabel(CommonData::Instance().BodyColor[1].colorLabel);

  eng::Node& room = Dolls()[0]->node();
  eng::Node& small = *Cell(6)->node().Find("Player")->child(0);
  // The placed doll and the thumbnail in the list must pass the same checks. They differ only in
  // animation, which is tested after the loop.
  for (eng::Node* doll : {&room, &small}) {
    SCOPED_TRACE(doll->name());
    auto layers = Layers(*doll);
    ASSERT_EQ(layers.size(), 5u);
    std::vector<std::string> shown;
    for (eng::Node* layer : layers) {
      auto* image = layer->GetComponent<eng::Image>();
      EXPECT_FALSE(image->raycastTarget);  // the doll's own rect is its hit area
      // A layer without a sprite becomes an empty name, so it fails the comparisons below instead
      // of crashing here.
      shown.push_back(image->sprite ? image->sprite->name() : "");
    }
    EXPECT_EQ(shown[0], std::to_string(kBackHair));  // the first id at the back
    EXPECT_EQ(shown[1], std::to_string(kBody));
    // Layer 2 is not compared by name, because the eye in the room may be showing any frame of its
    // animation.
    EXPECT_EQ(shown[4], std::to_string(kHandItem));
    // Hair tinted, its highlight not.
    for (size_t hairLayer : {size_t{0}, size_t{3}}) {
      EXPECT_EQ(layers[hairLayer]->GetComponent<eng::Image>()->color, hair);
      ASSERT_EQ(layers[hairLayer]->childCount(), 1u);
      auto* light = layers[hairLayer]->child(0)->GetComponent<eng::Image>();
      EXPECT_TRUE(light->enabled());
      // Overlay sprites are named after the layer's own sprite plus a suffix: back hair 3001 has
      // "3001light" and the hand item 16001 has "16001line".
      EXPECT_EQ(light->sprite->name(), shown[hairLayer] + "light");
      EXPECT_EQ(light->color, eng::Color::White());
    }
    // The hand item keeps its colours; its line takes the skin colour.
    EXPECT_EQ(layers[4]->GetComponent<eng::Image>()->color, eng::Color::White());
    ASSERT_EQ(layers[4]->childCount(), 1u);
    auto* line = layers[4]->child(0)->GetComponent<eng::Image>();
    EXPECT_EQ(line->sprite->name(), std::to_string(kHandItem) + "line");
    EXPECT_EQ(line->color, skin);
    // Other layers have no overlay.
    EXPECT_EQ(layers[1]->childCount(), 0u);
  }
  // The eye animates in the room, not in the list.
  RoleItem* eye = Layers(room)[2]->GetComponent<RoleItem>();
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(eye->m_table.ID, kBlinkingEye);
  EXPECT_FALSE(eye->frameNames().empty());
  EXPECT_EQ(Layers(small)[2]->GetComponent<RoleItem>(), nullptr);
  std::set<std::string> frames;
  // The set keeps distinct sprite names, so a size above one means the picture changed at least
  // once in these 240 frames. Neither the moment nor the frame is fixed.
  for (int i = 0; i < 240; ++i) {
    game->Frames(1);
    frames.insert(Layers(room)[2]->GetComponent<eng::Image>()->sprite->name());
  }
  EXPECT_GT(frames.size(), 1u);
}

TEST_F(RoomDolls, AnObjectDroppedOnADollCellsDeleteButtonStaysInTheRoom) {
  SaveDoll(1, {kBody});
  OpenRoom();
  Click(Cell(1)->node());  // a doll in the room to drag
  ASSERT_EQ(Dolls().size(), 1u);
  // A handle, not a raw pointer: if the drop did delete the object, the handle would test false,
  // whereas a pointer would dangle.
  eng::Handle<RoomMoveItem> doll = Dolls().front();
  Drag(CentreOf(doll->node()), CentreOf(*Cell(1)->node().Find("Delete")));
  game->Frames(1);
  EXPECT_TRUE(doll) << "only the room's delete target deletes";
  EXPECT_EQ(Dolls().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(DollFile(1)));
  EXPECT_FALSE(panel()->Child<eng::CanvasGroup>("UI/DollDeleteTip").blocksRaycasts) << "a drop is not a tap";
}

TEST_F(RoomDolls, DeletingADollAsksFirstThenRemovesItsCellAndFileAndItsCopiesAtTheNextOpening) {
  SaveDoll(1, {kBody});
  SaveDoll(2, {kBody, kFrontHair});
  OpenRoom();
  Click(Cell(2)->node());
  Click(Cell(1)->node());
  ASSERT_EQ(Dolls().size(), 2u);
  // The tip asks; "No", "Close" (the dim) and Escape keep the doll.
  eng::Node& tip = panel()->Child("UI/DollDeleteTip");
  // Whether the tip is showing is read from blocksRaycasts. The captured node belongs to the open
  // panel, so this must not be called after CloseRoom().
  auto shown = [&tip] { return tip.GetComponent<eng::CanvasGroup>()->blocksRaycasts; };
  for (const char* keep : {"UI/DollDeleteTip/bg/No", "UI/DollDeleteTip/Close", "escape"}) {
    SCOPED_TRACE(keep);
    Click(*Cell(2)->node().Find("Delete"));
    ASSERT_TRUE(shown());
    EXPECT_EQ(panel()->Child<eng::Text>("UI/DollDeleteTip/bg/Text").text, Lang(12701));
    // Each string serves as the trace label and, for the No button, as the node path. "escape"
    // names no node, so it has to be sorted out before the Child() lookup.
    if (std::string(keep) == "escape") {
      game->host().events().KeyDown("escape");
      game->Frames(1);
    } else if (std::string(keep).ends_with("Close")) {
      Click(eng::Vec2{10, 10});  // the dim beside the box
    } else {
      Click(panel()->Child(keep));
    }
    EXPECT_FALSE(shown());
    EXPECT_EQ(CellIds(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(std::filesystem::exists(DollFile(2)));
  }
  EXPECT_FALSE(PanelController::Instance().IsOpen("ToastTip")) << "Escape closed the tip, not the back key";
  Click(*Cell(2)->node().Find("Delete"));
  Click(panel()->Child("UI/DollDeleteTip/bg/Yes"));
  EXPECT_FALSE(shown());
  EXPECT_EQ(CellIds(), (std::vector<int>{1}));
  EXPECT_FALSE(std::filesystem::exists(DollFile(2)));
  EXPECT_TRUE(std::filesystem::exists(DollFile(1)));
  EXPECT_EQ(Dolls().size(), 2u);  // the placed copy stays for now

  // Opening leaves out the saved object whose doll file is gone, so of the two copies only doll 1
  // returns. The close after that writes the shorter list.
  CloseRoom();
  OpenRoom();
  auto dolls = Dolls();
  ASSERT_EQ(dolls.size(), 1u);
  EXPECT_EQ(dolls[0]->SaveDataID, 1);
  CloseRoom();
  ASSERT_EQ(SavedRoom()->localRoomDataItems.size(), 1u);  // the next save no longer has it
}

TEST_F(RoomDolls, EditAndAddLeadToTheDressScreen) {
  SaveDoll(3, {kBody, kFrontHair});
  // Brings the saved-doll counter in line with the doll numbered 3, as if the player had really
  // saved three.
  CommonData::Instance().GameData().SetBodySaveSum(3);
  OpenRoom();
  Click(Cell(3)->node());
  Click(*Cell(3)->node().Find("Edit"));
  // The room is gone right after the tap, while the dress screen is only looked for 1.2 seconds
  // later.
  EXPECT_EQ(panel(), nullptr);
  ASSERT_TRUE(SavedRoom().has_value());  // leaving saved the room
  EXPECT_EQ(SavedRoom()->localRoomDataItems.size(), 1u);
  game->Seconds(1.2);
  ASSERT_NE(DressPanel::Instance(), nullptr);
  EXPECT_FALSE(DressPanel::Instance()->isNewDoll);
  EXPECT_EQ(CommonData::Instance().currentSaveID, 3);
  PanelController::Instance().Close("BookPanel");  // shown over the run's first dress screen
  PanelController::Instance().Close(DressPanel::kTypeName);
  game->Frames(1);

  OpenRoom();
  // Still zero after the edit above, so only the add button counts as starting a new doll.
  EXPECT_EQ(EventTempData::Instance().CreateNewPlayerNum(), 0);
  eng::Node* add = list().Find("AddBG/Add");
  // Makes sure the button is the topmost thing at its centre, so the tap reaches it and not
  // something lying over it.
  ASSERT_EQ(TopAt(CentreOf(*add)), add) << TopAt(CentreOf(*add))->Path();
  Click(*add);
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(EventTempData::Instance().CreateNewPlayerNum(), 1);
  game->Seconds(1.2);
  ASSERT_NE(DressPanel::Instance(), nullptr);
  EXPECT_TRUE(DressPanel::Instance()->isNewDoll);
  EXPECT_EQ(CommonData::Instance().currentSaveID, 3);  // the new doll will be number 4
}

}  // namespace
}  // namespace orl::testing
