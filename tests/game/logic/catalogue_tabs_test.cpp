// The catalogue's tab strips on the desktop, on the dress and the room screen:
// the wheel scrolls them as it scrolls the item lists, and a tab names its
// category while the pointer rests on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/event_system.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/catalogue/tab_name.h"
#include "game/data/language_manager.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_horizontal_item.h"
#include "tests/game/logic/dress_fixture.h"

namespace orl::testing {
namespace {

class CatalogueTabs : public DressScreen {
 protected:
  void OpenDressWithoutTheBook() {
    CommonData::Instance().isFirstOpenDress = false;
    OpenDress({DressOpenType::Create});
  }
};

TEST_F(CatalogueTabs, TheWheelScrollsTheDressTabStrip) {
  OpenDressWithoutTheBook();
  eng::Node& strip = panel()->Child("UI/Scroll/Horizontal");
  eng::Node* content = strip.GetComponent<eng::ScrollRect>()->content.Get();
  ASSERT_NE(content, nullptr);
  const float start = content->rect().anchoredPosition().x;
  eng::EventSystem& events = game->host().events();
  events.PointerMove(eng::EventSystem::CentreOnScreen(DressData::Instance().Tab(BigEquipType::Eye)->node()));
  events.Wheel({0, -3});  // towards the player: the strip moves on to later tabs
  game->Frames(1);
  EXPECT_LT(content->rect().anchoredPosition().x, start - 60);
}

TEST_F(CatalogueTabs, ATabNamesItsCategoryWhileThePointerRestsOnIt) {
  OpenDressWithoutTheBook();
  eng::EventSystem& events = game->host().events();
  eng::Node& eyes = DressData::Instance().Tab(BigEquipType::Eye)->node();
  auto tagText = [] { return TabName::Tag()->FindChild("Text")->GetComponent<eng::Text>()->text; };
  events.PointerMove(eng::EventSystem::CentreOnScreen(eyes));
  game->Frames(2);
  ASSERT_NE(TabName::Tag(), nullptr);
  EXPECT_TRUE(TabName::Tag()->activeInHierarchy());
  EXPECT_EQ(tagText(), Lang(12714));
  // Just under the tab, on the screen, and never in the pointer's way.
  eng::Vec3 tab[4], tag[4];
  eyes.rect().GetWorldCorners(tab);
  TabName::Tag()->rect().GetWorldCorners(tag);
  EXPECT_LT(tag[1].y, tab[0].y);
  EXPECT_GT(tag[1].y, tab[0].y - (tab[1].y - tab[0].y));
  EXPECT_NEAR((tag[0].x + tag[3].x) / 2, (tab[0].x + tab[3].x) / 2, 0.01f);
  const eng::Vec2 below = eng::EventSystem::CentreOnScreen(*TabName::Tag());
  eng::Node* under = events.RaycastTop(below);
  EXPECT_TRUE(under == nullptr || !under->IsChildOf(TabName::Tag())) << under->Path();

  // From one tab to the next the tag follows; off the strip it goes.
  events.PointerMove(eng::EventSystem::CentreOnScreen(DressData::Instance().Tab(BigEquipType::BackHair)->node()));
  game->Frames(1);
  EXPECT_EQ(tagText(), Lang(12713));
  events.PointerMove(eng::EventSystem::CentreOnScreen(*panel()->player()));
  game->Frames(1);
  EXPECT_FALSE(TabName::Tag()->activeInHierarchy());
}

}  // namespace
}  // namespace orl::testing
