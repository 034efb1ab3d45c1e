#include "game/room/room_dolls.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/assets/layout.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/core/required.h"
#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/data/event_temp_data.h"
#include "game/data/local_data_manager.h"
#include "game/dress/dress_panel.h"
#include "game/room/room_grid_body_item.h"
#include "game/room/room_item_mgr.h"
#include "game/room/room_move_item.h"
#include "game/room/room_panel.h"
#include "game/room/room_role.h"
#include "game/services/analytics.h"

namespace orl {

namespace {
constexpr const char* kCellLayout = "Prefabs/Room/RoomGridBodyItem";
constexpr const char* kDollLayout = "Prefabs/Role/RoomRole";
constexpr const char* kDollDir = "BodyDir";
}  // namespace

std::vector<LocalRoleData> SavedDollsNewestFirst() {
  auto& files = LocalDataManager::Instance();
  const std::filesystem::path dir = files.DataDirectory() / kDollDir;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) eng::LogWarning("cannot create " + dir.string() + ": " + ec.message());

  std::vector<std::pair<std::string, LocalRoleData>> found;
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (auto record = files.ReadData<LocalRoleData>("//BodyDir/" + name)) found.emplace_back(name, std::move(*record));
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.second.SaveNameID != b.second.SaveNameID) return a.second.SaveNameID > b.second.SaveNameID;
    return a.first < b.first;
  });
  std::vector<LocalRoleData> dolls;
  dolls.reserve(found.size());
  for (auto& [name, record] : found) dolls.push_back(std::move(record));
  return dolls;
}

std::optional<LocalRoleData> ReadSavedDoll(int32_t id) {
  return LocalDataManager::Instance().ReadData<LocalRoleData>("//BodyDir/BodySave_" + std::to_string(id) + ".data");
}

void BuildDollList(eng::Node& content) {
  const auto cell = RequirePrefab(kCellLayout);
  for (LocalRoleData& record : SavedDollsNewestFirst())
    RoomGridBodyItem::Create(*eng::Layouts::Instantiate(*cell, content), std::move(record));
}

RoomMoveItem* CreateRoomDoll(const LocalRoleData& record) {
  RoomMoveItem* doll = RoomItemMgr::CreateObject(kDollLayout, RoomMoveType::Body, record.SaveNameID);
  if (!doll) return nullptr;
  RoomRole* role = doll->node().GetComponent<RoomRole>();
  if (!role) throw ContentError(kDollLayout, "the root has no RoomRole");
  role->CreateRole(&record);
  return doll;
}

void OnAddDoll() {
  PanelController::Instance().Close(RoomPanel::kTypeName);
  auto& data = CommonData::Instance();
  data.currentSaveID = 0;
  PanelController::Instance().Open<DressPanel>({DressOpenType::Create, data.currentSaveID});
  TrackEvent("CreatePlayerBtn");
  auto& counters = EventTempData::Instance();
  counters.SetCreateNewPlayerNum(counters.CreateNewPlayerNum() + 1);
}

}  // namespace orl
