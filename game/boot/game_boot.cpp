#include "game/boot/game_boot.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/layout.h"
#include "engine/host/directories.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_registration.h"
#include "game/core/common_object.h"
#include "game/boot/game_lanuch.h"
#include "game/boot/scene_loader.h"
#include "engine/host/preference_store.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/platform/tools.h"
#include "game/data/common_data.h"
#include "game/data/event_temp_data.h"
#include "game/data/local_data_manager.h"
#include "game/data/prefs_data.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item_mgr.h"
#include "game/dress/dress_registration.h"
#include "game/platform/desktop_ad_sdk.h"
#include "game/room/room_data.h"
#include "game/room/room_registration.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "game/services/sdk_manager.h"

namespace orl {

void RegisterGameComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  eng::RegisterUiComponents();
  eng::ComponentRegistry::Register<GameLanuch>("GameLanuch", [](GameLanuch& g, eng::FieldReader& f) {
    f.Bool("IsPad", g.IsPad);
  });
  eng::ComponentRegistry::Register<CommonObject>("CommonObject");
  RegisterDressComponents();
  RegisterRoomComponents();
}

void ResetGameState() {
  CommonData::ResetInstance();
  PanelController::ResetInstance();
  LoaderManager::ResetInstance();
  DressData::ResetInstance();
  DressItemMgr::ResetInstance();
  RoomData::ResetInstance();
  AdsController::ResetInstance();
  AnalyticsController::ResetInstance();
  SDKManager::ResetInstance();
  DesktopAdSdk::ResetInstance();
  Tools::ResetInstance();
  EventTempData::ResetInstance();
  PrefsData::ResetInstance();
  LocalDataManager::ResetInstance();
  eng::PreferenceStore::SetShared(nullptr);
}

void BootGame(eng::Scene& scene, const std::string& sceneLayout) {
  RegisterGameComponents();
  LocalDataManager::Instance().SetDataDirectory(eng::Directories::PersistentData());

  eng::Node* cameraNode = scene.CreateNode("Main Camera");
  cameraNode->AddComponent<eng::Camera>();
  auto layout = eng::Layouts::Load(sceneLayout);
  eng::Node* root = eng::Layouts::Instantiate(*layout, scene.root());
  root->SetName(layout->name);  // the scene's own objects carry no "(Clone)"

  SetSceneLoader([&scene, sceneLayout](const std::string&) {
    // Everything of the old scene goes at the end of this frame; the new one starts now.
    for (size_t i = scene.root().childCount(); i-- > 0;) eng::Destroy(scene.root().child(i));
    BootGame(scene, sceneLayout);
  });
}

}  // namespace orl
