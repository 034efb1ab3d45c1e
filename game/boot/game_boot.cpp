#include "game/boot/game_boot.h"

#include "engine/assets/layout.h"
#include "engine/host/directories.h"
#include "engine/host/preference_store.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/base/singleton_registry.h"
#include "game/boot/component_registration.h"
#include "game/boot/scene_loader.h"
#include "game/data/local_data_manager.h"
#include "game/data/saved_dolls.h"

namespace orl {

void ResetGameState() {
  SingletonRegistry::ResetAll();
  eng::PreferenceStore::SetShared(nullptr);
}

void BootGame(eng::Scene& scene, const std::string& sceneLayout) {
  RegisterGameComponents();
  LocalDataManager::Instance().SetDataDirectory(eng::Directories::PersistentData());
  ClearLeftoverSaveFiles();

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
