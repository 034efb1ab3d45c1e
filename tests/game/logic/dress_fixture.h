#pragma once
// The real game booted headless, with the dress screen open on the built
// content. Helpers read the doll and the catalogue the way the player sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/app/app_host.h"
#include "engine/scene/node.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_panel.h"
#include "game/dress/dress_role.h"
#include "game/doll/role_item.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {

class DressScreen : public ::testing::Test {
 protected:
  // Boots the game (the title screen is up after a few frames).
  void SetUp() override {
    game = std::make_unique<GameHarness>();
    game->Frames(6);
  }
  void TearDown() override { game.reset(); }

  // Opens the dress screen and waits out the loading panel and the first wear steps.
  void OpenDress(PanelArgs args) {
    PanelController::Instance().Open<DressPanel>(std::move(args));
    game->Seconds(1.2);
  }
  DressPanel* panel() const { return DressPanel::Instance(); }
  DressRole* role() const { return DressRole::Instance(); }
  DressItem& Button(int id) {
    DressItem* item = DressData::Instance().GridItem(id);
    if (!item) throw std::runtime_error("no button " + std::to_string(id));
    return *item;
  }
  // The ids on the doll, bottom to top.
  std::vector<int> Layers() const {
    std::vector<RoleItem*> pictures;
    role()->node().GetComponentsInChildren(pictures, true);
    std::vector<int> ids;
    for (RoleItem* p : pictures) ids.push_back(p->m_table.ID);
    return ids;
  }
  // The worn-item registry as (category, item id) pairs.
  std::vector<int> Worn() const {
    std::vector<int> ids;
    for (const auto& [category, slots] : DressData::Instance().DressThumbItemDict)
      for (const auto& [slot, item] : slots)
        if (item) ids.push_back(item->m_table.ID);
    return ids;
  }
  void Tap(int id) {
    Button(id).OnClickItem();
  }

  std::unique_ptr<GameHarness> game;
};

}  // namespace orl::testing
