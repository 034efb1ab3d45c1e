#pragma once
// The dress-up logic on the built tables and pictures, without the panel
// framework: a scene with a root component to host the wear steps, item
// buttons made from the catalogue's button layout, and a doll made from the
// doll layout. Frames run on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/layout.h"
#include "engine/assets/resources.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/frame_loop.h"
#include "engine/time/sequence.h"
#include "engine/time/timers.h"
#include "game/boot/component_registration.h"
#include "game/boot/game_boot.h"
#include "game/boot/game_lanuch.h"
#include "game/core/loader.h"
#include "game/data/common_data.h"
#include "game/data/language_manager.h"
#include "game/data/local_data_manager.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_item_mgr.h"
#include "game/dress/dress_role.h"
#include "game/doll/role_item.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {

class DressWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Resources::SetContentRoot(ORLAINE_CONTENT_DIR);
    ResetGameState();
    RegisterGameComponents();
    eng::Scene::SetCurrent(&scene);
    loop = std::make_unique<eng::FrameLoop>(scene, clock);
    eng::Node* root = scene.CreateNode("Root");
    root->AddComponent<GameLanuch>()->SetEnabled(false);  // hosts sequences, starts nothing
    canvas = root->CreateChild("Canvas");
    canvas->AddComponent<eng::Canvas>();
    CommonData::Instance().Init();
    LanguageManager::Init(eng::SystemLanguage::English);
    LoaderManager::Instance().Init(std::make_unique<AssetBundleLoader>());
    LocalDataManager::Instance().SetDataDirectory(data.path());
    buttons = canvas->CreateChild("Buttons");
  }
  void TearDown() override {
    eng::detail::SequenceScheduler::Get().Clear();
    eng::detail::TimerQueue::Get().Clear();
    for (size_t i = scene.root().childCount(); i > 0; --i) scene.Destroy(scene.root().child(i - 1));
    scene.ReleaseDestroyed();
    loop.reset();
    eng::Scene::SetCurrent(nullptr);
    ResetGameState();
    eng::Resources::SetContentRoot({});
  }

  // A row of the shipped catalogue, or a made-up one added to the table.
  static DressJsonObject Row(int id, BigEquipType category, int16_t slot, int16_t layer) {
    DressJsonObject row;
    row.ID = id;
    row.BigEquipTypeID = category;
    row.SmallEquipType = slot;
    row.layerIndex01 = layer;
    return row;
  }
  static void AddRow(const DressJsonObject& row) { CommonData::Instance().DressTableData.insert_or_assign(row.ID, row); }

  // A button for every row of the table, as the catalogue makes them.
  void MakeButtons() {
    auto layout = LoaderManager::Instance().loader().LoadPrefab("Prefabs/Dress/DressItem");
    ASSERT_TRUE(layout);
    for (const auto& [id, row] : CommonData::Instance().DressTableData)
      DressItem::Create(*eng::Layouts::Instantiate(*layout, *buttons), row);
  }
  DressRole& MakeDoll() {
    auto layout = LoaderManager::Instance().loader().LoadPrefab("Prefabs/Role/Role");
    eng::Node* doll = eng::Layouts::Instantiate(*layout, *canvas);
    return *doll->GetComponent<DressRole>();
  }
  DressItem& Button(int id) {
    DressItem* item = DressData::Instance().GridItem(id);
    if (!item) throw std::runtime_error("no button " + std::to_string(id));
    return *item;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop->Tick();
  }

  // Worn ids from the registry, sorted.
  static std::vector<int> Worn() {
    std::vector<int> ids;
    for (const auto& [category, slots] : DressData::Instance().DressThumbItemDict)
      for (const auto& [slot, item] : slots)
        if (item) ids.push_back(item->m_table.ID);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // Ids with a picture on the doll, sorted.
  static std::vector<int> Pictures() {
    std::vector<int> ids;
    for (const auto& [id, picture] : DressData::Instance().RoleItemDict)
      if (picture) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // The doll's pictures bottom to top.
  static std::vector<int> Layers(const DressRole& doll) {
    std::vector<RoleItem*> pictures;
    doll.node().GetComponentsInChildren(pictures, true);
    std::vector<int> ids;
    for (RoleItem* p : pictures) ids.push_back(p->m_table.ID);
    return ids;
  }

  TempDir data;
  eng::Scene scene;
  eng::VirtualClock clock;
  std::unique_ptr<eng::FrameLoop> loop;
  eng::Node* canvas = nullptr;
  eng::Node* buttons = nullptr;
};

}  // namespace orl::testing
