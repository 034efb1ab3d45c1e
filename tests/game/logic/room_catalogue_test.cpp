// The room catalogue on the shipped tables: tabs and lists in key order, which
// buttons are listed, switching categories and what a tap does.
#include <set>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/room/room_horizontal_item.h"
#include "game/room/room_item_mgr.h"
#include "game/room/room_vertical_item.h"
#include "tests/game/logic/room_fixture.h"

namespace orl::testing {
namespace {

using Category = RoomMoveType;

// Room objects reached through owned room suits -> their books -> the books' items.
std::set<int> ReachedByOwnedSuits() {
  auto& data = CommonData::Instance();
  std::set<int> reached;
  for (int suitId : data.GameData().GetRoomSuit())
    for (int bookId : data.SuitTable[suitId].group.suitId)
      for (int itemId : data.BookTable[bookId].group.suitId) reached.insert(itemId);
  return reached;
}

void ExpectOpen(Category category) {
  RoomData& room = RoomData::Instance();
  EXPECT_EQ(room.currentOpenGroup, category);
  for (int c = 1; c <= kRoomMoveTypeCount; ++c) {
    const auto each = static_cast<Category>(c);
    SCOPED_TRACE(c);
    ASSERT_NE(room.List(each), nullptr);
    ASSERT_NE(room.Tab(each), nullptr);
    const bool open = each == category;
    EXPECT_EQ(room.List(each)->IsShown(), open);
    RoomHorizontalItem& tab = *room.Tab(each);
    EXPECT_FLOAT_EQ(tab.background()->color.a, open ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(tab.select()->color.a, open ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(tab.icon()->node().rect().localPosition().x, open ? -12.0f : 6.5f);
  }
}

TEST_F(RoomScreen, TabsAndListsFollowTheCategoryKeysAndEveryButtonIsInItsList) {
  OpenRoom();
  Screenshot("h13-room-open.png");
  eng::Node& tabs = *panel()->panelTransform->Find("UI/Scroll/Horizontal/Viewport/mask2d/Content");
  eng::Node& lists = *panel()->panelTransform->Find("UI/Scroll/Vertical");
  ASSERT_EQ(tabs.childCount(), 5u);
  ASSERT_EQ(lists.childCount(), 5u);
  for (int key = 1; key <= 5; ++key) {
    const auto category = static_cast<Category>(CommonData::Instance().RoomPath[key].ID);
    EXPECT_EQ(tabs.child(key - 1), &RoomData::Instance().Tab(category)->node()) << key;
    EXPECT_EQ(lists.child(key - 1), &RoomData::Instance().List(category)->node()) << key;
    EXPECT_NE(RoomData::Instance().Tab(category)->icon()->sprite, nullptr) << "tab icon " << key;
  }
  EXPECT_EQ(lists.child(0)->name(), "RoomBodyVerticalItem(Clone)");
  // Buttons keep table order inside their list, each showing its thumbnail.
  std::map<Category, std::vector<int>> expected, shown;
  for (const auto& [id, row] : RoomData::Instance().RoomTableData) expected[row.categoryId].push_back(id);
  for (auto& [category, ids] : expected) {
    eng::Node& list = RoomData::Instance().List(category)->CreateTransform();
    for (size_t i = 0; i < list.childCount(); ++i)
      if (auto* button = list.child(i)->GetComponent<RoomGridItem>()) {
        shown[category].push_back(button->m_table.ID);
        EXPECT_NE(list.child(i)->Find("showImage")->GetComponent<eng::Image>()->sprite, nullptr) << button->m_table.ID;
      }
  }
  EXPECT_EQ(shown, expected);
  ExpectOpen(Category::Body);
}

TEST_F(RoomScreen, HiddenRowsAreListedOnlyWhenAnOwnedRoomSuitReachesThem) {
  OpenRoom();
  const std::set<int> reached = ReachedByOwnedSuits();
  int hiddenRows = 0;
  for (const auto& [id, row] : RoomData::Instance().RoomTableData) {
    SCOPED_TRACE(id);
    hiddenRows += row.isShow;
    EXPECT_EQ(Button(id).IsListed(), !row.isShow || reached.contains(id));
  }
  EXPECT_GT(hiddenRows, 0);  // the shipped table has suit-only rows, all of them owned

  // A suit-only row reached by no suit stays hidden: built on its own.
  eng::Node* spare = content().CreateChild("spare");
  RoomJsonObject row = RoomData::Instance().RoomTableData.begin()->second;
  row.ID = 59999;
  row.isShow = true;
  EXPECT_FALSE(RoomGridItem::Create(*spare, row).IsListed());
  row.ID = 59998;
  row.isShow = false;
  EXPECT_TRUE(RoomGridItem::Create(*content().CreateChild("spare2"), row).IsListed());
}

TEST_F(RoomScreen, TabsSwitchTheListAndEveryOpeningStartsOnBody) {
  OpenRoom();
  Click(RoomData::Instance().Tab(Category::Decorate)->node());
  game->Frames(2);
  ExpectOpen(Category::Decorate);
  Click(RoomData::Instance().Tab(Category::Decorate)->node());  // the open tab again: stays open
  ExpectOpen(Category::Decorate);
  Screenshot("h13-room-decorations.png");
  // The last tabs are reached by scrolling the strip.
  eng::Node& strip = *panel()->panelTransform->Find("UI/Scroll/Horizontal");
  const eng::Vec2 from = CentreOf(strip);
  Drag(from, {from.x - 400, from.y});
  Click(RoomData::Instance().Tab(Category::Word)->node());
  ExpectOpen(Category::Word);

  CloseRoom();
  OpenRoom();
  ExpectOpen(Category::Body);
}

TEST_F(RoomScreen, ItemTapsByCategory) {
  OpenRoom();
  auto& room = RoomData::Instance();
  auto firstOf = [&](Category category) {
    for (const auto& [id, row] : room.RoomTableData)
      if (row.categoryId == category && !row.isShow) return id;
    throw std::runtime_error("no row");
  };
  const int bg = firstOf(Category::Bg) + 1;  // not the default background
  // A background replaces the room's picture and adds nothing; twice changes nothing more.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Tap(bg), nullptr);
    EXPECT_EQ(panel()->BGID(), bg);
    ASSERT_NE(panel()->BgImage()->sprite, nullptr);
    EXPECT_EQ(panel()->BgImage()->sprite->name(), std::to_string(bg));
    EXPECT_TRUE(Objects().empty());
  }

  struct Case {
    Category category;
    const char* layout;
  };
  for (const Case& c : {Case{Category::Decorate, "RoomItem(Clone)"}, Case{Category::Chat, "RoomChatItem(Clone)"},
                        Case{Category::Word, "RoomItem(Clone)"}}) {
    SCOPED_TRACE(c.layout);
    const int id = firstOf(c.category);
    RoomMoveItem* first = Tap(id);
    RoomMoveItem* second = Tap(id);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->node().GetSiblingIndex(), static_cast<int>(content().childCount()) - 1);  // on top
    EXPECT_EQ(first->node().name(), c.layout);
    EXPECT_EQ(first->moveType, c.category);
    EXPECT_EQ(first->SaveDataID, id);
    // The picture at its natural size.
    ASSERT_NE(first->image()->sprite, nullptr);
    EXPECT_EQ(first->image()->sprite->name(), std::to_string(id));
    EXPECT_FLOAT_EQ(first->node().rect().rect().width, static_cast<float>(first->image()->sprite->width()));
    // The second one cascades one step on.
    const eng::Vec2 a = first->node().rect().anchoredPosition(), b = second->node().rect().anchoredPosition();
    EXPECT_FLOAT_EQ(b.x - a.x, 10.0f);
    EXPECT_FLOAT_EQ(b.y - a.y, 10.0f);
  }
  // A new bubble is empty and shows its placeholder.
  RoomMoveItem* bubble = Tap(firstOf(Category::Chat));
  game->Frames(1);
  EXPECT_EQ(bubble->ShownText(), "");
  EXPECT_TRUE(bubble->node().Find("Placeholder")->GetComponent<eng::Text>()->enabled());

  // A Body row does nothing.
  const size_t before = content().childCount();
  RoomJsonObject doll;
  doll.ID = 51001;
  doll.categoryId = Category::Body;
  RoomGridItem& body = RoomGridItem::Create(*panel()->Temp()->CreateChild("bodyRow"), doll);
  RoomItemMgr::Instance().OnClickRoomItem(body);
  EXPECT_EQ(content().childCount(), before);
  EXPECT_EQ(panel()->BGID(), bg);
}

}  // namespace
}  // namespace orl::testing
