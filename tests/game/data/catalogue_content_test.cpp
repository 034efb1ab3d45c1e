// The shipped catalogue as the game reads it: every row's pictures are in the built
// archives under the names the doll, the buttons and the book ask for, they decode,
// and all doll layers share one canvas so they align when stacked.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/picture_archive.h"
#include "engine/assets/resources.h"
#include "game/data/common_data.h"
#include "game/data/table_manager.h"

namespace orl {
namespace {

// The cast to unsigned char matters because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Reads the real content folder, so a failure points at the built data as much as at the code.
// TableManager and CommonData are singletons and are reset before and after a test, so no rows
// carry over from one test to another.
class ShippedCatalogue : public ::testing::Test {
 protected:
  // The content root has to be set before Init, which loads the tables from it. The fatal
  // assertion keeps a test from running on half-loaded tables.
  void SetUp() override {
    eng::Resources::SetContentRoot(ORLAINE_CONTENT_DIR);
    TableManager::ResetInstance();
    CommonData::ResetInstance();
    ASSERT_NO_THROW(CommonData::Instance().Init());
  }
  void TearDown() override {
    archives_.clear();
    CommonData::ResetInstance();
    TableManager::ResetInstance();
    eng::Resources::SetContentRoot({});
  }

  // The archive of key "item/<name>" or "thumb/<archive>", opened once; null when missing.
  eng::PictureArchive* Archive(const std::string& key) {
    // The map keeps the key as given, while the file name is lowered: "thumb/dresscommon" opens
    // StreamingAssets/thumb/dresscommon.bytes. A null result is stored too, so a failed open is
    // not repeated for the same key.
    auto it = archives_.find(key);
    if (it == archives_.end()) {
      auto file = std::filesystem::path(ORLAINE_CONTENT_DIR) / "StreamingAssets" / (Lower(key) + ".bytes");
      it = archives_.emplace(key, eng::PictureArchive::Open(file)).first;
    }
    return it->second.get();
  }
  // An item archive holds its picture under the archive's own name, so a layer such as "123_1" is
  // looked up in item/123_1 and not in item/123.
  std::shared_ptr<eng::Picture> Item(const std::string& name) {
    auto* a = Archive("item/" + name);
    return a ? a->Get(name) : nullptr;
  }
  // A thumbnail archive is shared by many pictures, so here the archive and the picture are named
  // separately.
  std::shared_ptr<eng::Picture> Thumb(const std::string& archive, const std::string& name) {
    auto* a = Archive("thumb/" + archive);
    return a ? a->Get(name) : nullptr;
  }

  std::map<std::string, std::unique_ptr<eng::PictureArchive>> archives_;
};

TEST_F(ShippedCatalogue, EveryDressRowHasItsPicturesOnOneCanvas) {
  CommonData& data = CommonData::Instance();
  const int hand = data.GlobalInt("handSmall");
  // The default body sets the reference canvas; the layers checked below must have its width and
  // height.
  auto body = Item(std::to_string(data.GlobalInt("DefaultBodyID")));
  ASSERT_TRUE(body && body->valid());
  const int w = body->width(), h = body->height();
  for (const auto& [id, row] : data.DressTableData) {
    const auto category = static_cast<int>(row.BigEquipTypeID);
    const PathJsonObject& path = data.DressPath.at(category);
    const std::string name = std::to_string(id);
    auto thumb = Thumb(path.picName, name);
    EXPECT_TRUE(thumb && thumb->valid()) << "thumbnail " << name << " in " << path.picName;
    // The skip comes after the thumbnail check, so the row a category uses as its DeleteID still
    // needs a button picture but no doll layers. Body rows are exempt from the skip and have their
    // layers checked as well.
    if (id == path.DeleteID && row.BigEquipTypeID != BigEquipType::Body) continue;  // never worn
    std::vector<std::string> layers{name};
    // Frame 0 has the bare id as its name and later frames add a suffix: with num_frames 3, row
    // 123 needs 123, 123_1 and 123_2. A value of 0 or 1 adds nothing.
    for (int k = 1; k < row.num_frames; ++k) layers.push_back(name + "_" + std::to_string(k));
    if (row.BigEquipTypeID == BigEquipType::FrontHair || row.BigEquipTypeID == BigEquipType::BackHair)
      layers.push_back(name + "light");
    if (row.SmallEquipType == hand) layers.push_back(name + "line");
    for (const std::string& layer : layers) {
      auto pic = Item(layer);
      // Fatal, because the size checks that follow dereference the picture.
      ASSERT_TRUE(pic && pic->valid()) << "picture " << layer;
      EXPECT_EQ(pic->width(), w) << layer;
      EXPECT_EQ(pic->height(), h) << layer;
    }
  }
}

TEST_F(ShippedCatalogue, TabsFramesRoomBookAndLoadingPictures) {
  CommonData& data = CommonData::Instance();
  for (const auto& [id, path] : data.DressPath)
    EXPECT_TRUE(Thumb("dresscommon", path.picName)) << "tab icon " << path.picName;
  for (const char* frame : {"dressItemSelect", "dressItemUnSelect"}) {
    auto pic = Thumb("dresscommon", frame);
    ASSERT_TRUE(pic) << frame;
    EXPECT_GT(pic->border.left, 0) << frame << " is nine-sliced";
  }
  for (const auto& [id, path] : data.RoomPath)
    EXPECT_TRUE(Thumb("roomcommon", path.picName)) << "room tab icon " << path.picName;

  TableMap<int, RoomJsonObject> rooms;
  ASSERT_NO_THROW(TableManager::Instance().LoadTable("Table/deploy_room", rooms));
  for (const auto& [id, row] : rooms) {
    EXPECT_TRUE(Item(std::to_string(id))) << "room picture " << id;
    // The thumbnail's archive comes from the room category: categoryId selects the RoomPath row,
    // and its picName names the archive.
    EXPECT_TRUE(Thumb(data.RoomPath.at(static_cast<int>(row.categoryId)).picName, std::to_string(id)))
        << "room thumbnail " << id;
  }
  auto bg = Item(std::to_string(data.GlobalInt("DefaultBGID")));
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->width(), 1920);
  EXPECT_EQ(bg->height(), 1080);

  for (const auto& [id, book] : data.BookTable) {
    if (book.isSuit == SuitType::Suit) {
      EXPECT_TRUE(Thumb("book", std::to_string(id))) << "book " << id;
    }
  }
  // Both ends of the range count, so the picture numbered BGbigId is checked too.
  for (int n = data.GlobalInt("BGsmallID"); n <= data.GlobalInt("BGbigId"); ++n)
    EXPECT_TRUE(Item(std::to_string(n))) << "loading background " << n;
}

}  // namespace
}  // namespace orl
