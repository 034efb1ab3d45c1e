// Item thumbnails of the dress catalogue: decoded when the player can first see
// a button (its column shown and the button listed), from the category's
// thumbnail archive, once; a missing thumbnail leaves the image empty.
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/core/loader.h"
#include "game/dress/dress_horizontal_item.h"
#include "game/dress/dress_vertical_item.h"
#include "tests/game/logic/dress_fixture.h"

namespace orl::testing {
namespace {

class DressCatalogueTest : public DressScreen {
 protected:
  eng::Image& Thumbnail(int id) { return *Button(id).node().Find("showImage")->GetComponent<eng::Image>(); }
  // Ids of the buttons in a category's column, in column order.
  std::vector<int> ColumnIds(BigEquipType category) {
    std::vector<int> ids;
    eng::Node& content = DressData::Instance().Column(category)->CreateTransform();
    for (size_t i = 0; i < content.childCount(); ++i)
      if (auto* item = content.child(i)->GetComponent<DressItem>()) ids.push_back(item->m_table.ID);
    return ids;
  }
  // The picture the category's thumbnail archive holds for the item.
  std::shared_ptr<eng::Picture> FromArchive(BigEquipType category, int id) {
    const auto& path = CommonData::Instance().DressPath[static_cast<int>(category)];
    return LoaderManager::Instance().loader().GetSpriteFromAB(path.picName, std::to_string(id));
  }
  void ExpectShowsItsThumbnail(BigEquipType category, int id) {
    const auto& sprite = Thumbnail(id).sprite;
    ASSERT_NE(sprite, nullptr) << id;
    EXPECT_TRUE(sprite->valid()) << id;
    EXPECT_EQ(sprite->name(), std::to_string(id));
    EXPECT_EQ(sprite, FromArchive(category, id)) << id << " shows its own category's picture";
  }
};

TEST_F(DressCatalogueTest, HiddenColumnsGetTheirThumbnailsWhenFirstShown) {
  OpenDress({DressOpenType::Create});
  DressData& data = DressData::Instance();
  // Items listed only when owned (whether the tables own them does not matter:
  // they are unlisted here by hand while their columns are still hidden).
  constexpr int kStoreFrontHair = 2011;
  constexpr int kStoreBackHair = 3011;
  Button(kStoreFrontHair).Lock(false);
  Button(kStoreBackHair).Lock(false);

  // The open Body column shows every thumbnail.
  const auto body = ColumnIds(BigEquipType::Body);
  ASSERT_GE(body.size(), 2u);
  for (int id : body) ExpectShowsItsThumbnail(BigEquipType::Body, id);

  // Nothing of a hidden column is decoded yet.
  const auto coat = ColumnIds(BigEquipType::Coat);
  ASSERT_FALSE(coat.empty());
  for (int id : coat) EXPECT_EQ(Thumbnail(id).sprite, nullptr) << id;
  for (int id : coat) EXPECT_FALSE(Button(id).ThumbnailRequested()) << id;

  data.Tab(BigEquipType::Coat)->OnClickTab();
  for (int id : coat) ExpectShowsItsThumbnail(BigEquipType::Coat, id);
  const auto firstCoat = Thumbnail(coat.front()).sprite;

  // Switching away and back keeps the pictures as they are.
  data.Tab(BigEquipType::Body)->OnClickTab();
  data.Tab(BigEquipType::Coat)->OnClickTab();
  EXPECT_EQ(Thumbnail(coat.front()).sprite, firstCoat);

  // An unlisted button of a shown column waits until it is revealed.
  data.Tab(BigEquipType::FrontHair)->OnClickTab();
  EXPECT_NE(Thumbnail(2001).sprite, nullptr);
  EXPECT_EQ(Thumbnail(kStoreFrontHair).sprite, nullptr);
  Button(kStoreFrontHair).Lock(true);
  ExpectShowsItsThumbnail(BigEquipType::FrontHair, kStoreFrontHair);

  // Revealed in a hidden column, it waits for the column.
  EXPECT_FALSE(Button(kStoreBackHair).ThumbnailRequested());
  Button(kStoreBackHair).Lock(true);
  EXPECT_EQ(Thumbnail(kStoreBackHair).sprite, nullptr);
  data.Tab(BigEquipType::BackHair)->OnClickTab();
  ExpectShowsItsThumbnail(BigEquipType::BackHair, kStoreBackHair);
}

TEST_F(DressCatalogueTest, AMissingThumbnailLeavesTheImageEmptyAndTheRestLoad) {
  DressJsonObject row;
  row.ID = 8999;  // no picture of that name in the coat archive
  row.BigEquipTypeID = BigEquipType::Coat;
  row.SmallEquipType = 1;
  CommonData::Instance().DressTableData.insert_or_assign(row.ID, row);
  OpenDress({DressOpenType::Create});

  DressData::Instance().Tab(BigEquipType::Coat)->OnClickTab();
  EXPECT_EQ(Thumbnail(8999).sprite, nullptr);
  EXPECT_TRUE(Button(8999).ThumbnailRequested()) << "asked once, not again on every show";
  for (int id : ColumnIds(BigEquipType::Coat))
    if (id != 8999) ExpectShowsItsThumbnail(BigEquipType::Coat, id);
}

TEST_F(DressCatalogueTest, AReopenedScreenDecodesItsThumbnailsAgain) {
  OpenDress({DressOpenType::Create});
  DressData::Instance().Tab(BigEquipType::Shoes)->OnClickTab();
  const int shoe = ColumnIds(BigEquipType::Shoes).front();
  const auto before = Thumbnail(shoe).sprite;
  ASSERT_NE(before, nullptr);
  panel()->SaveAndLeave(false);
  game->Frames(2);
  EXPECT_FALSE(before->valid()) << "closing the screen released its pictures";

  OpenDress({DressOpenType::Create});
  EXPECT_EQ(Thumbnail(shoe).sprite, nullptr) << "the Body tab is open again";
  DressData::Instance().Tab(BigEquipType::Shoes)->OnClickTab();
  ExpectShowsItsThumbnail(BigEquipType::Shoes, shoe);
}

}  // namespace
}  // namespace orl::testing
