#pragma once
// The real game booted headless with the room screen open on the built
// content, and a pointer that presses, drags and clicks the way the player
// does (real hit tests through the event system).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/app/app_host.h"
#include "engine/host/app/screenshot.h"
#include "engine/input/event_system.h"
#include "engine/scene/node.h"
#include "engine/ui/screen_space.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/data/local_data_manager.h"
#include "game/room/room_data.h"
#include "game/room/room_grid_item.h"
#include "game/room/room_move_item.h"
#include "game/room/room_panel.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {

class RoomScreen : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override { game.reset(); }

  // Quits the game and starts it again on the same data directory; waits for the title screen.
  void Restart() {
    game.reset();
    game = std::make_unique<GameHarness>(data.path());
    game->Frames(6);
  }
  // Starts again as a fresh installation.
  void Reinstall() {
    game.reset();
    std::filesystem::remove_all(data.path());
    std::filesystem::create_directories(data.path());
    Restart();
  }
  // Opens the room screen and waits out the loading panel.
  void OpenRoom() {
    PanelController::Instance().Open<RoomPanel>({});
    game->Seconds(1.2);
    ASSERT_NE(panel(), nullptr);
  }
  // Closes it (the room is saved) and lets the frame end.
  void CloseRoom() {
    PanelController::Instance().Close(RoomPanel::kTypeName);
    game->Frames(1);
  }
  RoomPanel* panel() const { return RoomPanel::Instance(); }
  eng::Node& content() const { return *panel()->Content(); }

  // The objects in the room, back to front.
  std::vector<RoomMoveItem*> Objects() const {
    std::vector<RoomMoveItem*> items;
    for (size_t i = 0; i < content().childCount(); ++i)
      if (auto* item = content().child(i)->GetComponent<RoomMoveItem>()) items.push_back(item);
    return items;
  }
  RoomGridItem& Button(int id) const {
    RoomGridItem* item = RoomData::Instance().GridItem(id);
    if (!item) throw std::runtime_error("no room button " + std::to_string(id));
    return *item;
  }
  // A catalogue tap as the button's click delivers it.
  RoomMoveItem* Tap(int id) {
    const size_t before = content().childCount();
    Button(id).OnClickItem();
    return content().childCount() > before ? content().child(content().childCount() - 1)->GetComponent<RoomMoveItem>()
                                           : nullptr;
  }

  // --- the pointer, in screen pixels
  eng::Vec2 CentreOf(const eng::Node& node) const { return eng::ScreenBounds(node, eng::CameraFor(node)).Center(); }
  eng::Node* TopAt(eng::Vec2 p) { return game->host().events().RaycastTop(p); }
  void Down(eng::Vec2 p) {
    game->host().events().PointerDown(p);
    game->Frames(1);
  }
  void MoveTo(eng::Vec2 p) {
    game->host().events().PointerMove(p);
    game->Frames(1);
  }
  void Up(eng::Vec2 p) {
    game->host().events().PointerUp(p);
    game->Frames(1);
  }
  void Click(eng::Vec2 p) {
    game->host().events().PointerDown(p);
    game->host().events().PointerUp(p);
    game->Frames(1);
  }
  void Click(const eng::Node& node) { Click(CentreOf(node)); }
  // Presses `from`, drags in steps to `to` and lets go there.
  void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 6) {
    Down(from);
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    Up(to);
  }

  std::filesystem::path RoomFile() const { return game->dataDir() / "RoomSave_0.data"; }
  std::optional<LocalRoomData> SavedRoom() const {
    return LocalDataManager::Instance().ReadData<LocalRoomData>("/RoomSave_0.data");
  }
  // Writes doll `id` as the dress screen would, wearing `items`.
  void SaveDoll(int id, std::vector<int> items, std::string name = {}) {
    LocalRoleData doll;
    doll.SaveNameID = id;
    doll.BodyColor = 1;
    doll.HairColor = "8E5E3E";
    doll.NickName = name.empty() ? "Doll " + std::to_string(id) : name;
    doll.roleData = std::move(items);
    ASSERT_TRUE(LocalDataManager::Instance().SaveData(doll, "//BodyDir/BodySave_"));
  }
  void Screenshot(const std::string& name) {
    auto picture = game->host().Capture();
    std::string error;
    if (picture) eng::WriteScreenshot(*picture, std::string(ORLAINE_BINARY_DIR) + "/" + name, error);
  }

  TempDir data;
  std::unique_ptr<GameHarness> game;
};

}  // namespace orl::testing
