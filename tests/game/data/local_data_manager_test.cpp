/*
 * Runs LocalDataManager against real files in a temporary directory. The fixture resets the shared
 * instance and points it at a new directory, so a record goes through SaveData into a file named
 * from prefix, number and ".data", then comes back through ReadData or as raw bytes through Slurp.
 * The failure tests break the file system or the bytes themselves, then check three things
 * together: the return value, the files left on disk and the lines LogCapture collected.
 */
#include "game/data/local_data_manager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "game/data/nrbf/decoder.h"

namespace orl {
namespace {

namespace fs = std::filesystem;

// The engine log's lines while it lives, one per line.
class LogCapture {
 public:
  // SetLogSink hands back the sink it replaces, and old_ keeps it for the destructor to restore.
  // The lambda holds this, so a copied or moved capture would leave the log writing into the wrong
  // object.
  LogCapture() : old_(eng::SetLogSink([this](eng::LogLevel, std::string_view m) { (text_ += m) += '\n'; })) {}
  ~LogCapture() { eng::SetLogSink(std::move(old_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::string& text() const { return text_; }

 private:
  // Declared before old_ because the new sink goes live while old_ is being initialised, and it
  // needs a constructed string to append to.
  std::string text_;
  eng::LogSink old_;
};

class LocalDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("orlaine_saves_" + std::to_string(rd()));
    fs::create_directories(dir_);
    // Reset comes first, so the directory is set on the same instance the test then uses.
    LocalDataManager::ResetInstance();
    manager().SetDataDirectory(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // A test may have taken write permission from dir_, and without it no entry could be removed
    // from the directory. The error_code overloads keep a failed cleanup from throwing.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
    LocalDataManager::ResetInstance();
  }

  static LocalDataManager& manager() { return LocalDataManager::Instance(); }

  // Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
  // string.
  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  static LocalRoleData Doll(int n, std::string name) {
    LocalRoleData d;
    d.SaveNameID = n;
    d.NickName = std::move(name);
    d.HairColor = "A0B0C0";
    d.roleData = {1, 2, 3};
    return d;
  }

  // Sorted because directory_iterator promises no order. Every entry is listed, so comparing with
  // an exact list also catches stray temporary files.
  std::vector<std::string> Files(const fs::path& in) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(in)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(LocalDataManagerTest, SavesUnderThePrefixAndReadsBack) {
  ASSERT_TRUE(manager().SaveData(Doll(3, "第三个"), "//BodyDir/BodySave_"));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "BodyDir" / "BodySave_3.data"));
  // Leading slashes, doubled slashes and "." parts drop out, so all four spellings reach
  // BodyDir/BodySave_3.data under the data directory.
  for (const char* name : {"//BodyDir/BodySave_3.data", "/BodyDir/BodySave_3.data",
                           "BodyDir//BodySave_3.data", "//BodyDir/./BodySave_3.data"}) {
    auto back = manager().ReadData<LocalRoleData>(name);
    ASSERT_TRUE(back) << name;
    EXPECT_EQ(*back, Doll(3, "第三个"));
  }

  LocalRoomData room;
  room.BGID = 40003;
  ASSERT_TRUE(manager().SaveData(room, "RoomSave_"));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "RoomSave_0.data"));
  EXPECT_EQ(manager().ReadData<LocalRoomData>("/RoomSave_0.data"), room);
  LogCapture capture;
  EXPECT_FALSE(manager().ReadData<LocalRoleData>("/RoomSave_0.data")) << "wrong record type";
  // Where a doll was expected, a room is damage: kept aside like any other.
  EXPECT_NE(capture.text().find("damaged save file"), std::string::npos) << capture.text();
  // The failed read moved the file to its old name plus ".broken-1". It still decodes as the room,
  // so asking for the wrong type loses no data.
  EXPECT_EQ(DeserializeLocalData<LocalRoomData>(Slurp(dir_ / "RoomSave_0.data.broken-1")), room);
}

TEST_F(LocalDataManagerTest, SavingTwiceLeavesOneFileWithTheSecondRecord) {
  // The first record is longer on purpose: overwriting without truncating would leave its tail
  // behind the second one.
  ASSERT_TRUE(manager().SaveData(Doll(3, "first, with a longer name than the second"),
                                 "//BodyDir/BodySave_"));
  ASSERT_TRUE(manager().SaveData(Doll(3, "second"), "//BodyDir/BodySave_"));
  EXPECT_EQ(Files(dir_ / "BodyDir"), std::vector<std::string>{"BodySave_3.data"});
  EXPECT_EQ(manager().ReadData<LocalRoleData>("//BodyDir/BodySave_3.data"), Doll(3, "second"));
}

TEST_F(LocalDataManagerTest, FailedWriteReturnsFalseAndKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  ASSERT_TRUE(manager().SaveData(Doll(4, "old"), "//BodyDir/BodySave_"));
  const fs::path file = dir_ / "BodyDir" / "BodySave_4.data";
  const std::string before = Slurp(file);
  // Without write permission on the directory no entry can be created, renamed or removed, yet
  // BodySave_4.data itself stays writable. The save fails all the same, so it depends on making a
  // new entry and not on writing into the old file.
  fs::permissions(dir_ / "BodyDir", fs::perms::owner_read | fs::perms::owner_exec);

  LogCapture capture;
  EXPECT_FALSE(manager().SaveData(Doll(4, "new"), "//BodyDir/BodySave_"));
  const std::string log = capture.text();
  // rfind from position 0 can match only at the very start, which makes this a starts-with test.
  EXPECT_EQ(log.rfind("Write:", 0), 0u) << log;
  EXPECT_EQ(Slurp(file), before);
  EXPECT_EQ(Files(dir_ / "BodyDir"), std::vector<std::string>{"BodySave_4.data"});
  EXPECT_EQ(manager().ReadData<LocalRoleData>("/BodyDir/BodySave_4.data"), Doll(4, "old"));
}

// A file cannot be renamed over a directory, whoever asks, and the "inside" entry keeps the
// directory from being removed as if it were empty.
TEST_F(LocalDataManagerTest, FailedWriteWhenTheTargetCannotBeReplaced) {
  // Works as root too: a directory stands where the file should go.
  fs::create_directories(dir_ / "BodyDir" / "BodySave_5.data" / "inside");
  LogCapture capture;
  EXPECT_FALSE(manager().SaveData(Doll(5, "x"), "//BodyDir/BodySave_"));
  EXPECT_EQ(capture.text().rfind("Write:", 0), 0u);
  EXPECT_TRUE(fs::is_directory(dir_ / "BodyDir" / "BodySave_5.data" / "inside"));
  EXPECT_EQ(Files(dir_ / "BodyDir"), std::vector<std::string>{"BodySave_5.data"})
      << "no temporary file left behind";
  EXPECT_FALSE(manager().ReadData<LocalRoleData>("/BodyDir/BodySave_5.data"));
}

TEST_F(LocalDataManagerTest, UnreadableFilesReadAsNone) {
  fs::create_directories(dir_ / "BodyDir");
  std::ofstream(dir_ / "BodyDir" / "notes.txt") << "not a doll\n";
  // Opening a pipe for reading waits until a writer appears, so a read that did not check the file
  // type first would hang here.
  ASSERT_EQ(::mkfifo((dir_ / "BodyDir" / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(manager().ReadData<LocalRoleData>("//BodyDir/notes.txt"));
  EXPECT_FALSE(manager().ReadData<LocalRoleData>("//BodyDir/pipe")) << "must not block";
  EXPECT_FALSE(manager().ReadData<LocalRoleData>("//BodyDir/BodySave_9.data")) << "missing";
  EXPECT_FALSE(manager().ReadData<LocalRoleData>("//BodyDir")) << "a directory";
}

TEST_F(LocalDataManagerTest, ADamagedFileIsLoggedAndKeptAsideBeforeAnythingReplacesIt) {
  const std::string good = SerializeLocalData(Doll(2, "two"));
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"garbage", "\x00\x01 not a record"},
      {"empty", ""},
      {"larger than any record", std::string(nrbf::DecodeLimits{}.max_input_bytes + 1, 'x')},
  };
  fs::create_directories(dir_ / "BodyDir");
  const fs::path file = dir_ / "BodyDir" / "BodySave_2.data";
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Kept copies pile up across the rounds, so each round expects the next number: the first
    // gives ".broken-1", the second ".broken-2".
    ++n;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the read below.
    std::ofstream(file, std::ios::binary) << c.bytes;
    LogCapture capture;
    EXPECT_FALSE(manager().ReadData<LocalRoleData>("//BodyDir/BodySave_2.data"));
    const fs::path aside = dir_ / "BodyDir" / ("BodySave_2.data.broken-" + std::to_string(n));
    EXPECT_NE(capture.text().find("damaged save file " + file.string()), std::string::npos) << capture.text();
    EXPECT_NE(capture.text().find(aside.string()), std::string::npos) << capture.text();
    EXPECT_EQ(Slurp(aside), c.bytes) << "the damaged bytes are kept as they were";
    EXPECT_FALSE(fs::exists(file));
    // Once: the file is out of the way, the next read finds nothing to report.
    EXPECT_FALSE(manager().ReadData<LocalRoleData>("//BodyDir/BodySave_2.data"));
    // LogCapture adds one newline per message, so counting newlines counts messages. The capture
    // is new in each round, which makes the expected count 1 and not n.
    EXPECT_EQ(std::count(capture.text().begin(), capture.text().end(), '\n'), 1) << capture.text();
    ASSERT_TRUE(manager().SaveData(Doll(2, "new"), "//BodyDir/BodySave_"));
    EXPECT_EQ(Slurp(aside), c.bytes) << "a later save leaves the kept copy alone";
  }
}

TEST_F(LocalDataManagerTest, ADamagedFileThatCannotBeMovedIsReportedOnce) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  std::ofstream(dir_ / "RoomSave_0.data", std::ios::binary) << "damaged";
  // The file stays readable, but it cannot be renamed while its directory refuses writes.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  LogCapture capture;
  // The damage is met on all three reads, so a single log line means the manager remembers what it
  // has already reported.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(manager().ReadData<LocalRoomData>("/RoomSave_0.data"));
  EXPECT_NE(capture.text().find("left in place"), std::string::npos) << capture.text();
  EXPECT_EQ(std::count(capture.text().begin(), capture.text().end(), '\n'), 1) << capture.text();
  EXPECT_EQ(Slurp(dir_ / "RoomSave_0.data"), "damaged");
}

TEST_F(LocalDataManagerTest, NamesCannotEscapeTheDataDirectory) {
  const fs::path outside = dir_ / "outside";
  fs::create_directories(outside);
  // The data directory sits one level down, so "../outside" names a real directory in which a
  // stray write would succeed and be seen.
  manager().SetDataDirectory(dir_ / "data");

  struct Case {
    const char* name;
    bool resolves;
  };
  // "BodyDir/../../x" goes one level down and two up, ending above the root. "///" has nothing
  // left once its slashes are gone.
  const Case cases[] = {
      {"//BodyDir/BodySave_1.data", true}, {"a/./b", true},  {"../outside/x.data", false},
      {"BodyDir/../../x", false},          {"..", false},    {"", false},
      {"///", false},                      {"a\\..\\b", false},
  };
  for (const Case& c : cases) {
    auto p = manager().Resolve(c.name);
    EXPECT_EQ(p.has_value(), c.resolves) << c.name;
    if (p) {
      // The closing "/" matters: without it a sibling such as "data2" would pass as being inside
      // "data".
      EXPECT_EQ(p->string().rfind((dir_ / "data").string() + "/", 0), 0u) << *p;
    }
  }
  EXPECT_EQ(manager().Resolve("//BodyDir/BodySave_1.data"),
            dir_ / "data" / "BodyDir" / "BodySave_1.data");

  LogCapture capture;
  EXPECT_FALSE(manager().SaveData(Doll(1, "out"), "../outside/Doll_"));
  EXPECT_EQ(capture.text().rfind("Write:", 0), 0u);
  EXPECT_TRUE(fs::is_empty(outside));
}

}  // namespace
}  // namespace orl
