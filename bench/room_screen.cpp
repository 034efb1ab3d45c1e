// The room screen at 1920x1080 on the off-screen (software) target with 200
// saved objects (decorations, stickers and speech bubbles of the room table,
// spread over the room): restoring them into the open screen and the frame
// that first shows them, and a frame in which one of them moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/game_fixture.h"
#include "engine/scene/node.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/data/local_data.h"
#include "game/room/room_data.h"
#include "game/room/room_move_item.h"
#include "game/room/room_panel.h"

namespace {

using bench::Game;

constexpr int kObjects = 200;

// Every decoration, sticker and bubble of the room table in turn, on a grid.
orl::LocalRoomData TwoHundredObjects() {
  std::vector<const orl::RoomJsonObject*> rows;
  for (const auto& [id, row] : orl::RoomData::Instance().RoomTableData)
    if (row.categoryId == orl::RoomMoveType::Decorate || row.categoryId == orl::RoomMoveType::Word ||
        row.categoryId == orl::RoomMoveType::Chat)
      rows.push_back(&row);
  orl::LocalRoomData room;
  room.BGID = orl::CommonData::Instance().GlobalInt("DefaultBGID");
  for (int i = 0; i < kObjects && !rows.empty(); ++i) {
    const orl::RoomJsonObject& row = *rows[static_cast<size_t>(i) % rows.size()];
    orl::LocalRoomDataItem item;
    item.type = row.categoryId;
    item.ID = row.ID;
    item.posX = static_cast<float>((i % 20) * 80 - 760);
    item.posY = static_cast<float>((i / 20) * 80 - 360);
    if (item.type == orl::RoomMoveType::Chat) item.Text = "Hello " + std::to_string(i);
    room.localRoomDataItems.push_back(item);
  }
  return room;
}

struct OpenRoom : Game {
  orl::RoomPanel* panel = nullptr;
  orl::LocalRoomData saved;
  OpenRoom() {
    orl::PanelController::Instance().Open<orl::RoomPanel>();
    Frames(90);
    panel = orl::RoomPanel::Instance();
    if (panel) saved = TwoHundredObjects();
  }
  std::vector<orl::RoomMoveItem*> Objects() const {
    std::vector<orl::RoomMoveItem*> found;
    if (panel && panel->Content()) panel->Content()->GetComponentsInChildren(found, true);
    return found;
  }
};

// Restoring the 200 objects into the open room and drawing the frame that
// shows them; the room is emptied between rounds. Arg 1: its pictures are let
// go too, so every round decodes the objects' 44 pictures afresh (the
// background stays shown); arg 0: the archives stay open, as on a second visit
// within one opening of the screen.
void BM_RoomLoad200Objects(benchmark::State& state) {
  const bool decodeAfresh = state.range(0) != 0;
  OpenRoom room;
  if (!room.panel || room.saved.localRoomDataItems.size() != kObjects) {
    state.SkipWithError("the room did not open");
    return;
  }
  for (auto _ : state) {
    room.panel->RestoreRoom(room.saved);
    room.Frames(1);
    state.PauseTiming();
    room.panel->ClearRoom();
    if (decodeAfresh) {
      orl::LoaderManager::Instance().loader().UnloadUnUsedAtlas(true);
      room.panel->SetBGID(room.saved.BGID);  // the open room's background, shown again
    }
    room.Frames(2);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RoomLoad200Objects)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One object moves a pixel back and forth every frame; the other 199 stay.
void BM_RoomFrameOneObjectMoving(benchmark::State& state) {
  OpenRoom room;
  if (!room.panel) {
    state.SkipWithError("the room did not open");
    return;
  }
  room.panel->RestoreRoom(room.saved);
  room.Frames(3);
  const std::vector<orl::RoomMoveItem*> objects = room.Objects();
  if (objects.size() != kObjects) {
    state.SkipWithError("the objects were not restored");
    return;
  }
  eng::RectTransform& moving = objects[kObjects / 2]->node().rect();
  const eng::Vec2 at = moving.anchoredPosition();
  int frame = 0;
  for (auto _ : state) {
    moving.SetAnchoredPosition({at.x + static_cast<float>(++frame % 2), at.y});
    room.Frames(1);
  }
}
BENCHMARK(BM_RoomFrameOneObjectMoving)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
