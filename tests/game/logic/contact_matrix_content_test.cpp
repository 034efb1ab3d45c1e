// The community and cross-promotion content as shipped: every row the game
// lists has its picture, its texts in all three languages and an https
// address; every promoted game has its icon and its detail view.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/assets/layout.h"
#include "engine/assets/picture_archive.h"
#include "engine/assets/resources.h"
#include "engine/host/open_url.h"
#include "game/boot/component_registration.h"
#include "game/data/records.h"
#include "game/data/table_manager.h"
#include "game/matrix/const_center.h"
#include "game/matrix/matrix_data.h"
#include "game/matrix/matrix_manager.h"
#include "game/panels/contact_panel.h"

namespace orl {
namespace {

// Reads the shipped tables, pictures and layouts straight from the content directory, without
// running the game, and checks that they fit together. SetUp points the resource loader at that
// directory and TearDown undoes it, so no later test works on this content by accident. Each test
// loads its rows, passes them through the game's own selection (ListedContacts or ShownRows), and
// then follows the names in the selected rows to pictures, texts, addresses and layouts. Rows that
// the selection leaves out are therefore not checked.
class ShippedContent : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Resources::SetContentRoot(ORLAINE_CONTENT_DIR);
    // Drops any table manager left by an earlier test, so that nothing it holds from another
    // content root is used here.
    TableManager::ResetInstance();
    RegisterGameComponents();
  }
  void TearDown() override {
    TableManager::ResetInstance();
    eng::Resources::SetContentRoot({});
  }
  template <class R>
  static std::vector<std::pair<int, R>> Rows(std::string_view resource) {
    return TableManager::Instance().LoadRecords<R>(resource);
  }
  // Texts of a language file by id.
  template <class R>
  static std::map<int, std::string> Texts(std::string_view resource) {
    std::map<int, std::string> texts;
    // emplace keeps the first text when an ID occurs twice; a later duplicate is neither used nor
    // reported.
    for (auto& [line, row] : Rows<R>(resource)) texts.emplace(row.ID, row.text);
    return texts;
  }
  static bool Https(const std::string& address) {
    // The scheme is tested separately because the game's own selection also lists link rows with a
    // plain http address.
    return address.starts_with("https://") && eng::IsOpenableUrl(address);
  }
};

TEST_F(ShippedContent, EveryLanguageGroupListsLinkAndCopyRowsWithTheirPictures) {
  std::map<int, ContactData> rows;
  // The key is the table line less one. ListedContacts returns these keys, which is why
  // rows.at(line) below finds the right row.
  for (auto& [line, row] : Rows<ContactData>(ContactPanel::kContactTable)) rows.emplace(line - 1, row);
  for (ContactGroup group : {ContactGroup::Chinese, ContactGroup::Other, ContactGroup::ChineseTraditional}) {
    SCOPED_TRACE(static_cast<int>(group));
    int links = 0, copies = 0;
    const auto listed = ListedContacts(rows, group, kThisGame);
    for (int line : listed) {
      const ContactData& row = rows.at(line);
      EXPECT_NE(eng::Resources::LoadPicture("Sprite/" + row.icon), nullptr) << row.icon;
      EXPECT_FALSE(row.socialname.empty());
      EXPECT_EQ(row.linkName.find('\n'), std::string::npos) << "the item is laid out for one line";
      if (row.formLink) {
        ++links;
        EXPECT_TRUE(Https(row.arriveLink)) << row.arriveLink;
      } else {
        ++copies;
      }
    }
    EXPECT_GE(links, 2);
    EXPECT_GE(copies, 1);
    // The first two rows, on screen without scrolling, show one of each kind (the play script taps them).
    EXPECT_TRUE(rows.at(listed[0]).formLink);
    EXPECT_FALSE(rows.at(listed[1]).formLink);
  }
  for (const char* file : {"Data/language_Chinese", "Data/language_ChineseTraditional", "Data/language_English"})
    EXPECT_TRUE(Texts<ContactLanData>(file).contains(ContactPanel::kCopiedText)) << file;
}

TEST_F(ShippedContent, ThreeSiblingGamesEachWithIconViewTextsAndStorePage) {
  using namespace Dress_Matrix;
  DataManager data;
  for (auto& [line, row] : Rows<LinkID>(ConstCenter::Path_Link)) data._DicLink.try_emplace(row.linkId, row.rotate_Link);
  // The manager's maps are filled by hand here. The index operator creates a game's group on its
  // first row, and push_back keeps the table order within it.
  for (auto& [line, row] : Rows<ItemData>(ConstCenter::Path_AD)) data._DicItemData[row.main_Game].push_back(row);
  const auto shown = data.ShownRows(kThisGame);
  ASSERT_EQ(shown.size(), 3u);

  const std::vector<std::map<int, std::string>> languages = {Texts<MutiLanguage>(ConstCenter::Path_Language_CN),
                                                             Texts<MutiLanguage>(ConstCenter::Path_Language_CN_Traditional),
                                                             Texts<MutiLanguage>(ConstCenter::Path_Language_EN)};
  auto icons = eng::PictureArchive::Open(eng::Resources::StreamingAssetsDir() /
                                         (std::string("thumb/") + ConstCenter::Path_matrix_icon + ".bytes"));
  // The icons sit together in one archive, so the test ends here if it can't be opened; Get below
  // would be called on null.
  ASSERT_NE(icons, nullptr);
  std::set<std::string> games;
  for (const ItemData& row : shown) {
    SCOPED_TRACE(row.rotate_Game);
    games.insert(row.rotate_Game);
    EXPECT_TRUE(Https(data.StoreLink(row)));
    EXPECT_NE(icons->Get(row.rotate_Game), nullptr);
    auto view = eng::Layouts::Load(ConstCenter::Path_Prefabs + row.rotate_Game);
    EXPECT_NE(view, nullptr);
    for (const auto& texts : languages) {
      EXPECT_TRUE(texts.contains(row.rotate_language));
      EXPECT_TRUE(texts.contains(kDownloadText));
    }
  }
  // The set drops repeats: three shown rows that name only two games pass the count above but give
  // 2 here.
  EXPECT_EQ(games.size(), 3u) << "three different games";
  EXPECT_FALSE(games.contains(std::string(GameKey(kArtTextGame)))) << "its view would show no text";
}

}  // namespace
}  // namespace orl
