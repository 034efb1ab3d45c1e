/*
 * Runs the numbering, listing, renaming and clean-up of saved doll files against a real temporary
 * directory. Tests plant files under BodyDir, and where a fresh start matters they call StartRun,
 * which drops the singletons and opens new ones on whatever is on the disk. The highest number in
 * use is known from two places, the counter in the preference store and the file names, and many
 * expectations are about how the two are reconciled. A counter has to be set after StartRun,
 * because that call replaces the CommonData it is set through.
 */
#include "game/data/saved_dolls.h"

#include <sys/stat.h>

#include <fstream>
#include <limits>

#include "engine/scene/log.h"
#include "game/data/game_data.h"
#include "tests/game/data/saved_dolls_fixture.h"

namespace orl::test {
namespace {

namespace fs = std::filesystem;
constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();


// A name counts when printing its number again gives the same name. If "BodySave_07.data" were
// accepted, it and "BodySave_7.data" would both claim doll 7. One past the limit, 2147483648, must
// be refused rather than wrap to a negative number.
TEST(DollFileNames, OnlyTheCanonicalNameOfAPositiveNumberIsADoll) {
  struct Case {
    const char* name;
    std::optional<std::int32_t> number;
  };
  const Case cases[] = {
      {"BodySave_1.data", 1},
      {"BodySave_2147483647.data", kLast},
      {"BodySave_2147483648.data", std::nullopt},
      {"BodySave_-2147483648.data", std::nullopt},
      {"BodySave_0.data", std::nullopt},
      {"BodySave_07.data", std::nullopt},
      {"BodySave_+7.data", std::nullopt},
      {"BodySave_7 .data", std::nullopt},
      {"BodySave_.data", std::nullopt},
      {"BodySave_7.data.tmp1234_5678", std::nullopt},
      {"BodySave_7.data.broken-1", std::nullopt},
      {"bodysave_7.data", std::nullopt},
      {"RoomSave_0.data", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DollNumberOfFile(c.name), c.number) << c.name;
  EXPECT_EQ(DollNumberOfFile(DollFileName(kLast)), kLast);
}

using SavedDolls = SavedDollsFixture;

// The expected number is the larger of the counter and the highest file, plus one: counter 4 with
// files up to 5 gives 6, counter 9 with file 2 gives 10.
TEST_F(SavedDolls, ANewNumberIsAboveTheCounterAndEveryDollFile) {
  struct Case {
    const char* what;
    std::int32_t counter;
    std::vector<int> files;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"a fresh install", 0, {}, 1},
      {"counter in step", 3, {1, 2, 3}, 4},
      {"counter lost (prefs reset to 0)", 0, {1, 2, 5}, 6},
      {"counter behind after a kill", 4, {1, 2, 3, 4, 5}, 6},
      {"counter ahead of deleted dolls", 9, {2}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one directory, so the files of the case before would otherwise raise the
    // highest number.
    fs::remove_all(Dir() / "BodyDir");
    for (int n : c.files) WriteDollFile(n, Doll(n));
    StartRun();
    CommonData::Instance().GameData().SetBodySaveSum(c.counter);
    const ReservedDollNumber got = ReserveNewDollNumber();
    ASSERT_EQ(got.result, NewDollNumber::Reserved);
    EXPECT_EQ(got.number, c.expected);
    // On the disk before any doll file could be: a kill now leaves it no behind.
    EXPECT_EQ(CounterOnDisk(), c.expected);
    // Reserving takes a number without creating its file; that comes with WriteSavedDoll.
    EXPECT_FALSE(fs::exists(DollFile(c.expected)));
  }
}

TEST_F(SavedDolls, NoNumberPastTheLastOneIsEverTaken) {
  // By the counter or by a file, the last number ends the dolls; nothing wraps.
  for (bool byFile : {false, true}) {
    SCOPED_TRACE(byFile ? "file" : "counter");
    fs::remove_all(Dir() / "BodyDir");
    // With the file at the limit the counter is a harmless 1, so the refusal can come from the
    // file name alone.
    if (byFile) WriteDollFile(kLast, Doll(kLast));
    StartRun();
    CommonData::Instance().GameData().SetBodySaveSum(byFile ? 1 : kLast);
    eng::PreferenceStore::Shared().Flush();
    // A refusal must leave both the counter and the folder as they were.
    const auto before = DollDirFiles();
    EXPECT_EQ(ReserveNewDollNumber().result, NewDollNumber::NoNumberLeft);
    EXPECT_EQ(CommonData::Instance().GameData().BodySaveSum(), byFile ? 1 : kLast);
    EXPECT_EQ(DollDirFiles(), before);
  }
  // One below the last still has its number.
  fs::remove_all(Dir() / "BodyDir");
  StartRun();
  // 2147483646 plus one is exactly the limit, the largest number still given out.
  CommonData::Instance().GameData().SetBodySaveSum(kLast - 1);
  EXPECT_EQ(ReserveNewDollNumber().number, kLast);
}

TEST_F(SavedDolls, ACounterThatCannotReachTheDiskTakesNoNumber) {
  // A file where the preference file's folder belongs: every flush fails.
  std::ofstream(Dir() / "blocked") << "x";
  eng::PreferenceStore::SetShared(std::make_unique<eng::PreferenceStore>(Dir() / "blocked" / "prefs.txt"));
  // Installed after the store is swapped, so the messages counted come from the failed reservation
  // and not from the setup.
  LogLines log;
  EXPECT_EQ(ReserveNewDollNumber().result, NewDollNumber::CounterNotSaved);
  EXPECT_FALSE(log.lines.empty());
}

TEST_F(SavedDolls, ListsOnlyDollFilesNewestFirstEachAsItsFile) {
  WriteDollFile(2, Doll(2));
  WriteDollFile(10, Doll(10));
  WriteDollFile(7, Doll(3, "says it is 3"));  // its record carries another number
  // A complete copy a kill left between write and rename, set-aside and stray files.
  std::ofstream(Dir() / "BodyDir" / "BodySave_2.data.tmp4242_17", std::ios::binary) << SerializeLocalData(Doll(2));
  std::ofstream(Dir() / "BodyDir" / "BodySave_9.data.broken-1", std::ios::binary) << SerializeLocalData(Doll(9));
  std::ofstream(Dir() / "BodyDir" / "BodySave_08.data", std::ios::binary) << SerializeLocalData(Doll(8));
  // A pipe with a doll's name: opening it to read would block until a writer came, so the listing
  // has to pass over it without an ordinary open.
  ASSERT_EQ(::mkfifo((Dir() / "BodyDir" / "BodySave_11.data").c_str(), 0600), 0);
  fs::create_directories(Dir() / "BodyDir" / "BodySave_12.data");

  LogLines log;
  const std::vector<LocalRoleData> dolls = ReadSavedDolls();
  std::vector<std::int32_t> numbers;
  for (const LocalRoleData& d : dolls) numbers.push_back(d.SaveNameID);
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{10, 7, 2}));
  EXPECT_EQ(dolls[1].NickName, "says it is 3");
  // The folder standing in doll 12's place takes that number: no doll could be saved there.
  EXPECT_EQ(HighestDollFileNumber(), 12);
  // The counter is still 0 here, so 13 comes from the highest name in the folder, 12, plus one.
  EXPECT_EQ(ReserveNewDollNumber().number, 13);

  // Renaming and deleting act on the file the doll was listed from.
  LocalRoleData renamed = dolls[1];
  // The listed record carries 7, its file's number, in place of the 3 it was written with, so
  // saving it goes back to file 7 and creates no file 3.
  renamed.NickName = "renamed";
  ASSERT_TRUE(WriteSavedDoll(renamed));
  EXPECT_EQ(ReadSavedDoll(7)->NickName, "renamed");
  EXPECT_FALSE(fs::exists(DollFile(3)));
  DeleteSavedDoll(dolls[1].SaveNameID);
  EXPECT_FALSE(fs::exists(DollFile(7)));
  EXPECT_TRUE(fs::exists(DollFile(2)));
  EXPECT_TRUE(fs::exists(DollFile(10)));
}

TEST_F(SavedDolls, StartClearsTheTemporaryFilesOfKilledSaves) {
  // This also creates BodyDir, without which the streams below would fail to open and plant
  // nothing.
  WriteDollFile(1, Doll(1));
  const std::vector<std::string> leftovers = {"BodyDir/BodySave_1.data.tmp77_1", "BodyDir/BodySave_2.data.tmp77_2",
                                              "RoomSave_0.data.tmp77_3"};
  // Clearing needs both a save file's name and a temporary suffix. The ".broken" copies lack the
  // suffix, while "notes.tmp1" and "other.data.tmp77_4" lack the name.
  const std::vector<std::string> kept = {"BodyDir/BodySave_1.data.broken-1", "BodyDir/notes.tmp1",
                                         "RoomSave_0.data.broken-2", "other.data.tmp77_4"};
  for (const auto& name : leftovers) std::ofstream(Dir() / name) << "x";
  for (const auto& name : kept) std::ofstream(Dir() / name) << "x";
  StartRun();
  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(Dir() / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(Dir() / name)) << name;
  EXPECT_TRUE(fs::exists(DollFile(1)));
}

TEST_F(SavedDolls, ADamagedDollIsLoggedOnceAndKeptAside) {
  WriteDollFile(1, Doll(1));
  fs::create_directories(Dir() / "BodyDir");
  // Cut to its first 40 bytes, the record can no longer be read whole.
  std::ofstream(DollFile(2), std::ios::binary) << SerializeLocalData(Doll(2)).substr(0, 40);
  LogLines log;
  EXPECT_EQ(ReadSavedDolls().size(), 1u);
  // The first listing has already moved the damaged file to its ".broken-1" name, so the second
  // finds no doll 2 to complain about.
  EXPECT_EQ(ReadSavedDolls().size(), 1u);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("BodySave_2.data"), std::string::npos) << log.lines[0];
  EXPECT_TRUE(fs::exists(Dir() / "BodyDir" / "BodySave_2.data.broken-1"));
  // Still counted nowhere as a doll, and the next new doll is above the listed ones.
  EXPECT_EQ(ReserveNewDollNumber().number, 2);
}

DressJsonObject Item(int16_t subSlot) {
  DressJsonObject row;
  row.SmallEquipType = subSlot;
  return row;
}

TEST_F(SavedDolls, ADollWearsOnlyCatalogueItemsOnePerSubSlot) {
  auto& catalogue = CommonData::Instance().DressTableData;
  catalogue.try_emplace(101, Item(1));  // body
  catalogue.try_emplace(102, Item(1));  // another body
  catalogue.try_emplace(201, Item(2));
  catalogue.try_emplace(301, Item(9));
  catalogue.try_emplace(302, Item(9));

  std::vector<std::int32_t> items = {101, 999, 201, 102, 301, 201, 302, -5};
  // The result is the number of items dropped, and the first item of a sub-slot wins. 101, 201 and
  // 301 take slots 1, 2 and 9; 102, the second 201 and 302 find theirs taken; 999 and -5 are not
  // in the catalogue. That drops 5 of 8.
  EXPECT_EQ(KeepOneItemPerSubSlot(items, catalogue), 5u);
  EXPECT_EQ(items, (std::vector<std::int32_t>{101, 201, 301}));

  // A well-formed record of 65,536 layers reads as a doll of at most one layer per sub-slot, logged once.
  LocalRoleData huge = Doll(4);
  // Odd layers are 201 and even ones run through 101, 102 and 103, the last of which has no
  // catalogue row. Layers 0 and 1 are 101 and 201, which fill both sub-slots, so everything after
  // them goes.
  for (int i = 0; i < 65536; ++i) huge.roleData.push_back(i % 2 ? 201 : 101 + i % 3);
  WriteDollFile(4, huge);
  LogLines log;
  auto read = ReadSavedDoll(4);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->roleData, (std::vector<std::int32_t>{101, 201}));
  // A second read of the same doll, which must not add another log line.
  ReadSavedDolls();
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace orl::test
