/*
 * Checks how GameData and EventTempData keep settings, counters and owned suits in the preference
 * store. PrefsFixture supplies the store, and the tests work from both sides: they change the
 * store directly and read through the object, or the reverse, which shows whether a value came
 * from the object's cache. A new GameData stands for a new run of the game, because its cache
 * starts empty. Owned suits also draw on a table source that is static in GameData, so a test sets
 * it before reading the lists.
 */
#include "game/data/game_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/const_class.h"
#include "game/data/event_temp_data.h"
#include "tests/game/data/prefs_fixture.h"

namespace orl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The suit source belongs to the GameData class and not to an object, so it outlives a test. It is
// cleared on both sides to keep one test's table out of the next.
class GameDataTest : public test::PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    GameData::SetSuitOwnershipSource(nullptr);
  }
  void TearDown() override {
    GameData::SetSuitOwnershipSource(nullptr);
    PrefsFixture::TearDown();
  }
  // The lambda holds its own copy of the rows, so the source stays valid after this method
  // returns.
  void UseSuitTable(std::vector<SuitOwnershipRow> rows) {
    GameData::SetSuitOwnershipSource([rows] { return rows; });
  }
  // Music broadcasts seen on the bus.
  void ListenToMusic() {
    EventCenter::AddListener(EventType::Music,
                             EventHandler<bool>::WithId(this, "music", [this](bool on) { music.push_back(on); }));
  }
  // Values in the order they were broadcast; a test compares the whole list, so an extra or
  // repeated broadcast fails it.
  std::vector<bool> music;
};

TEST_F(GameDataTest, MusicSwitchIsOnByDefaultAndBroadcastsChanges) {
  ListenToMusic();
  // The switch is stored inverted: on is 0 and off is 1. An integer that defaults to 0 therefore
  // means on.
  GameData data;
  EXPECT_TRUE(data.MusicSwitch());
  EXPECT_EQ(Store().GetInt("MusicSwitch"), 0) << "on is stored as 0 on first read";
  EXPECT_THAT(music, IsEmpty()) << "reading does not broadcast";

  data.SetMusicSwitch(false);
  EXPECT_EQ(Store().GetInt("MusicSwitch"), 1);
  EXPECT_FALSE(data.MusicSwitch());
  data.SetMusicSwitch(true);
  EXPECT_EQ(Store().GetInt("MusicSwitch"), 0);
  EXPECT_THAT(music, ElementsAre(false, true));

  // Stored by the time listeners hear it.
  EventCenter::Clear();
  // The recording listener went with Clear, so this one runs alone. It compares the store with the
  // broadcast value from inside the callback, which holds only if SetMusicSwitch writes before it
  // broadcasts.
  EventCenter::AddListener(EventType::Music, EventHandler<bool>::WithId(this, "check", [this](bool on) {
    EXPECT_EQ(Store().GetInt("MusicSwitch"), on ? 0 : 1);
  }));
  data.SetMusicSwitch(false);
}

TEST_F(GameDataTest, MusicSwitchOffSurvivesARestart) {
  GameData().SetMusicSwitch(false);
  ASSERT_TRUE(Store().Flush());
  // Replacing the shared store with one built from the same file drops what was held in memory, so
  // the value read next must have come from disk. That is why Flush has to succeed first.
  eng::PreferenceStore::SetShared(std::make_unique<eng::PreferenceStore>(File()));
  EXPECT_FALSE(GameData().MusicSwitch());
}

// Both properties follow the same rule: a cached true is checked against the store again, while a
// cached false is returned as it is. The steps below change the store directly to tell the two
// states apart.
TEST_F(GameDataTest, InvertedBoolsReadTheStoreOnlyWhileTrue) {
  struct Property {
    const char* key;
    bool (GameData::*get)();
    void (GameData::*set)(bool);
  };
  for (Property p : {Property{"MusicSwitch", &GameData::MusicSwitch, &GameData::SetMusicSwitch},
                     Property{"FirstSelectAge", &GameData::IsFirstOpenSelectAge,
                              &GameData::SetIsFirstOpenSelectAge}}) {
    SCOPED_TRACE(p.key);
    GameData data;
    // A stored 1 read on a fresh object gives false.
    Store().SetInt(p.key, 1);
    EXPECT_FALSE((data.*p.get)());
    // Once false, a change behind the object's back is not seen during the run.
    Store().SetInt(p.key, 0);
    EXPECT_FALSE((data.*p.get)());

    // The second object has no cached false, so it sees the 0 written above and reads true, while
    // the first object still answers false.
    GameData other;
    EXPECT_TRUE((other.*p.get)());
    (other.*p.set)(false);
    EXPECT_EQ(Store().GetInt(p.key), 1);
    // The setter left a cached false, so this 0 must go unnoticed, just as after a false that was
    // read.
    Store().SetInt(p.key, 0);
    EXPECT_FALSE((other.*p.get)());
    // While true, the store is read each time.
    (other.*p.set)(true);
    Store().SetInt(p.key, 1);
    EXPECT_FALSE((other.*p.get)());
  }
}

// Unlike the inverted switches, these integers are cached at the first read whatever their value,
// and the store is then consulted only by a new object.
TEST_F(GameDataTest, CachedIntsLoadOnceAndWriteThrough) {
  struct Property {
    const char* key;
    std::int32_t (GameData::*get)();
    void (GameData::*set)(std::int32_t);
  };
  for (Property p : {Property{"BodySaveSum", &GameData::BodySaveSum, &GameData::SetBodySaveSum},
                     Property{"RoomPos", &GameData::RoomPos, &GameData::SetRoomPos}}) {
    SCOPED_TRACE(p.key);
    Store().Delete(p.key);
    GameData data;
    EXPECT_EQ((data.*p.get)(), 0);
    EXPECT_EQ(Store().GetInt(p.key), 0) << "the default is written on first read";
    // Written behind the object's back: 40 must not show, because the first read already cached 0.
    Store().SetInt(p.key, 40);
    EXPECT_EQ((data.*p.get)(), 0) << "the cache wins after the first read";
    (data.*p.set)(12);
    EXPECT_EQ(Store().GetInt(p.key), 12);
    EXPECT_EQ((data.*p.get)(), 12);
    EXPECT_EQ((GameData().*p.get)(), 12) << "a new run reads the stored value";
  }
}

TEST_F(GameDataTest, RoomPosWrapsAtThreeHundred) {
  struct Case { std::int32_t set; std::int32_t stored; };
  // Reaching 300 resets the position to 0 and does not keep a remainder: 305 becomes 0, not 5. 299
  // is the highest value that is stored unchanged.
  for (Case c : {Case{295, 295}, Case{299, 299}, Case{300, 0}, Case{305, 0}, Case{0, 0}}) {
    GameData data;
    data.SetRoomPos(c.set);
    EXPECT_EQ(Store().GetInt("RoomPos"), c.stored) << c.set;
    EXPECT_EQ(data.RoomPos(), c.stored) << c.set;
  }
}

TEST_F(GameDataTest, BookSuitCountsRewardedVideos) {
  // The count is kept per id under "BookAdsID" plus the id, so two calls for 7 leave the count of
  // 8 at 0.
  GameData data;
  EXPECT_EQ(data.GetBookSuit(7), 0);
  EXPECT_EQ(Store().GetInt("BookAdsID7"), 0);
  data.SetBookSuit(7);
  data.SetBookSuit(7);
  EXPECT_EQ(data.GetBookSuit(7), 2);
  EXPECT_EQ(Store().GetInt("BookAdsID7"), 2);
  EXPECT_EQ(data.GetBookSuit(8), 0);

  GameData fresh;
  // Here the setter runs before any read of id 9, so it must find its own starting value.
  fresh.SetBookSuit(9);
  EXPECT_EQ(Store().GetInt("BookAdsID9"), 1) << "counting from an absent key starts at 0";
}

TEST_F(GameDataTest, EverySuitOfTheTableIsOwnedFromTheFirstStart) {
  UseSuitTable({{101, SuitType::Dress}, {201, SuitType::Room}});
  GameData data;
  EXPECT_THAT(data.GetDressSuit(), ElementsAre(101));
  EXPECT_THAT(data.GetRoomSuit(), ElementsAre(201));
  // The table's suits are merged in when the list is read and are not written back, so the keys
  // stay absent even after both getters have run.
  EXPECT_FALSE(Store().Has("ShopSuit"));
  EXPECT_FALSE(Store().Has("RoomSuit"));
}

TEST_F(GameDataTest, OwnedSuitsAreStoredThenTableSuitsNotYetListed) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> storedDress, storedRoom;
    std::vector<std::int32_t> dress, room;
  };
  // Table order: 3 (Suit), 101 (Dress), 201 (Room), 102 (Dress), 202 (Room).
  const std::vector<SuitOwnershipRow> table = {{3, SuitType::Suit},
                                               {101, SuitType::Dress},
                                               {201, SuitType::Room},
                                               {102, SuitType::Dress},
                                               {202, SuitType::Room}};
  // The stored ids come first in their stored order, then the table ids not among them, in table
  // order. With 500 and 102 stored, the dress list starts 500, 102; the table then adds 3 and 101
  // and passes over 102. Rows of type Suit join the dress list, Room rows go to the room list.
  // Duplicates already stored are kept.
  const std::vector<Case> cases = {
      {"nothing stored", {}, {}, {3, 101, 102}, {201, 202}},
      {"rating reward stored 101", {101}, {}, {101, 3, 102}, {201, 202}},
      {"suit from elsewhere first", {500, 102}, {202}, {500, 102, 3, 101}, {202, 201}},
      {"stored twice stays twice", {101, 101}, {}, {101, 101, 3, 102}, {201, 202}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store, so lists stored by the previous case must go before the setters
    // append to them.
    Store().DeleteAll();
    UseSuitTable(table);
    GameData data;
    for (auto id : c.storedDress) data.SetDressSuit(id);
    for (auto id : c.storedRoom) data.SetRoomSuit(id);
    EXPECT_EQ(data.GetDressSuit(), c.dress);
    EXPECT_EQ(data.GetRoomSuit(), c.room);
  }
}

TEST_F(GameDataTest, DamagedSuitListsGiveTheirReadablePartThenTheTableSuits) {
  UseSuitTable({{101, SuitType::Dress}, {201, SuitType::Room}});
  // "1,x" yields 1 and loses the rest, while "abc" yields nothing. Neither damages the table part
  // that follows.
  Store().SetString("ShopSuit", "1,x");
  Store().SetString("RoomSuit", "abc");
  GameData data;
  EXPECT_THAT(data.GetDressSuit(), ElementsAre(1, 101));
  EXPECT_THAT(data.GetRoomSuit(), ElementsAre(201));
  // Adding to an unreadable list starts from its readable part, here nothing, so 202 becomes the
  // first stored id and the table's 201 follows it.
  data.SetRoomSuit(202);
  EXPECT_THAT(data.GetRoomSuit(), ElementsAre(202, 201));
}

TEST_F(GameDataTest, AdsDressSuitsAreAPlainList) {
  // The table offers 101 to show that this list ignores the table: it stays empty until an id is
  // added.
  UseSuitTable({{101, SuitType::Dress}});
  GameData data;
  EXPECT_THAT(data.GetADSDressSuit(), IsEmpty());
  data.SetADSDressSuit(5);
  data.SetADSDressSuit(6);
  EXPECT_THAT(data.GetADSDressSuit(), ElementsAre(5, 6));
  EXPECT_EQ(Store().GetString("ShopADSSuit"), "5,6");
}

TEST_F(GameDataTest, EventFlagsReadTrueWithoutWritingAndCountersStoreZero) {
  EventTempData& events = EventTempData::Instance();
  struct Flag {
    std::string_view key;
    bool (EventTempData::*get)();
    void (EventTempData::*set)(bool);
  };
  const std::vector<Flag> flags = {
      {ConstClass::Event_IsFirstGame, &EventTempData::Event_IsFirstGame, &EventTempData::SetEvent_IsFirstGame},
      {ConstClass::Event_IsFirstClickMatrixBtn, &EventTempData::Event_IsFirstClickMatrixBtn,
       &EventTempData::SetEvent_IsFirstClickMatrixBtn},
      {ConstClass::Event_IsFirstClickCloseBookBtn, &EventTempData::Event_IsFirstClickCloseBookBtn,
       &EventTempData::SetEvent_IsFirstClickCloseBookBtn},
      {ConstClass::Event_IsFirstCilckSaveBtn, &EventTempData::Event_IsFirstCilckSaveBtn,
       &EventTempData::SetEvent_IsFirstCilckSaveBtn},
      {ConstClass::Event_IsFirstClickSaveDBtn, &EventTempData::Event_IsFirstClickSaveDBtn,
       &EventTempData::SetEvent_IsFirstClickSaveDBtn},
      {ConstClass::Event_IsFirstClickPhotoBtn, &EventTempData::Event_IsFirstClickPhotoBtn,
       &EventTempData::SetEvent_IsFirstClickPhotoBtn},
      {ConstClass::Event_IsFirstSavePhotoToLocal, &EventTempData::Event_IsFirstSavePhotoToLocal,
       &EventTempData::SetEvent_IsFirstSavePhotoToLocal},
      {ConstClass::Event_IsFirstSharePhotoToOther, &EventTempData::Event_IsFirstSharePhotoToOther,
       &EventTempData::SetEvent_IsFirstSharePhotoToOther},
  };
  for (const Flag& f : flags) {
    SCOPED_TRACE(f.key);
    EXPECT_TRUE((events.*f.get)());
    // The getter's true is a default for an absent key and must not create that key. Otherwise a
    // mere read would look like a stored answer.
    EXPECT_FALSE(Store().Has(f.key));
    (events.*f.set)(false);
    // These flags are stored directly, false as 0, unlike the inverted switches of GameData.
    EXPECT_EQ(Store().GetInt(f.key), 0);
    EXPECT_FALSE((events.*f.get)());
  }
  // Two flags sharing a key would make the store smaller than the list. This has to run before the
  // counters below, which add keys of their own.
  EXPECT_EQ(Store().size(), flags.size()) << "each flag has its own key";

  struct Counter {
    std::string_view key;
    std::int32_t (EventTempData::*get)();
    void (EventTempData::*set)(std::int32_t);
  };
  for (Counter c : {Counter{"StimulateAdsNum", &EventTempData::StimulateAdsNum, &EventTempData::SetStimulateAdsNum},
                    Counter{"SuitUnlockNum", &EventTempData::SuitUnlockNum, &EventTempData::SetSuitUnlockNum},
                    Counter{"CreateNewPlayer", &EventTempData::CreateNewPlayerNum,
                            &EventTempData::SetCreateNewPlayerNum}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ((events.*c.get)(), 0);
    EXPECT_EQ(Store().GetInt(c.key), 0);
    (events.*c.set)(3);
    EXPECT_EQ((events.*c.get)(), 3);
  }
}

}  // namespace
}  // namespace orl
