// A player's saves under kills at random moments: a child process makes new
// dolls, renames the one before and saves the room in a loop, telling the
// parent through a pipe each doll file it has put in place; the parent kills it,
// starts again on the same files and checks that every saved doll is intact,
// that nothing damaged or temporary is left for the room to list, and that the
// next new doll takes a number no file has.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "engine/scene/log.h"
#include "tests/game/data/saved_dolls_fixture.h"

namespace orl::test {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 150;
constexpr std::size_t kDollsKept = 6;  // the parent deletes older dolls, as a player would

// Doll `n` after `version` renames.
LocalRoleData DollVersion(std::int32_t n, std::int32_t version) {
  LocalRoleData d;
  d.SaveNameID = n;
  d.BodyColor = n % 7;
  d.HairColor = "00FF" + std::to_string(10 + n % 90);
  d.NickName = "doll " + std::to_string(n) + " v" + std::to_string(version);
  return d;
}

// The version a doll record of this test holds, or -1.
std::int32_t VersionOf(const LocalRoleData& d) {
  const auto v = d.NickName.rfind(" v");
  if (v == std::string::npos) return -1;
  const std::int32_t version = std::stoi(d.NickName.substr(v + 2));
  return DollVersion(d.SaveNameID, version) == d ? version : -1;
}

LocalRoomData RoomOf(std::int32_t step) {
  LocalRoomData room;
  room.BGID = step;
  for (std::int32_t i = 0; i < step % 40; ++i) {
    LocalRoomDataItem item;
    item.type = RoomMoveType::Decorate;
    item.ID = 30000 + step;
    item.posX = static_cast<float>(i);
    room.localRoomDataItems.push_back(item);
  }
  return room;
}

// What the child reports once a doll's file is in place.
struct Saved {
  std::int32_t doll = 0;
  std::int32_t version = 0;
};

bool Report(int pipe, Saved saved) { return ::write(pipe, &saved, sizeof saved) == sizeof saved; }

using SavedDollsKill = SavedDollsFixture;

TEST_F(SavedDollsKill, EverySavedDollSurvivesAndNoNewDollOverwritesOne) {
  std::mt19937 random(20261230u);
  std::uniform_int_distribution<int> delayMicros(0, 12000);
  std::map<std::int32_t, std::int32_t> saved;  // doll -> the newest version reported
  std::int32_t lastRoomStep = 0;

  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Now and then the preference file is lost: its counter starts again at 0.
    if (round % 10 == 9) fs::remove(Dir() / "prefs.txt");
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      ::close(reports[0]);
      StartRun();
      std::int32_t before = 0;
      for (std::int32_t step = lastRoomStep + 1;; ++step) {
        const ReservedDollNumber reserved = ReserveNewDollNumber();
        if (reserved.result != NewDollNumber::Reserved) ::_exit(3);
        if (!WriteSavedDoll(DollVersion(reserved.number, 0)) || !Report(reports[1], {reserved.number, 0})) ::_exit(4);
        if (before > 0 && (!WriteSavedDoll(DollVersion(before, step)) || !Report(reports[1], {before, step})))
          ::_exit(5);
        if (!LocalDataManager::Instance().SaveData(RoomOf(step), "RoomSave_")) ::_exit(6);
        before = reserved.number;
      }
    }
    ::close(reports[1]);
    Saved report;
    // The first report says the child is saving, however slowly it started.
    ASSERT_EQ(::read(reports[0], &report, sizeof report), static_cast<ssize_t>(sizeof report)) << "no save";
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, status " << status;
    do {
      saved[report.doll] = std::max(saved[report.doll], report.version);
    } while (::read(reports[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report));
    ::close(reports[0]);

    // The game starts again on what the kill left.
    LogLines log;
    StartRun();
    const std::vector<LocalRoleData> dolls = ReadSavedDolls();
    EXPECT_EQ(log.lines, std::vector<std::string>{}) << "nothing damaged";
    std::set<std::int32_t> listed;
    for (const LocalRoleData& d : dolls) listed.insert(d.SaveNameID);
    for (const std::string& name : DollDirFiles()) {
      const auto number = DollNumberOfFile(name);
      ASSERT_TRUE(number) << name << " left in the doll folder";
      EXPECT_TRUE(listed.contains(*number)) << name << " is not listed";
    }
    for (const auto& [doll, version] : saved) {
      auto record = ReadSavedDoll(doll);
      ASSERT_TRUE(record) << "doll " << doll << " was saved and is gone";
      EXPECT_GE(VersionOf(*record), version) << record->NickName;
    }
    if (auto room = LocalDataManager::Instance().ReadData<LocalRoomData>("RoomSave_0.data")) {
      EXPECT_EQ(*room, RoomOf(room->BGID));
      EXPECT_GE(room->BGID, lastRoomStep) << "an older room came back";
      lastRoomStep = room->BGID;
    } else {
      EXPECT_FALSE(fs::exists(Dir() / "RoomSave_0.data"));
    }
    for (const auto& entry : fs::directory_iterator(Dir()))
      EXPECT_EQ(entry.path().filename().string().find(".broken"), std::string::npos) << entry.path();

    // The next new doll overwrites nothing.
    const ReservedDollNumber next = ReserveNewDollNumber();
    ASSERT_EQ(next.result, NewDollNumber::Reserved);
    EXPECT_FALSE(fs::exists(DollFile(next.number))) << "doll " << next.number << " would be overwritten";
    ASSERT_TRUE(WriteSavedDoll(DollVersion(next.number, 0)));
    saved[next.number] = 0;

    // The player keeps only the newest few.
    while (saved.size() > kDollsKept) {
      DeleteSavedDoll(saved.begin()->first);
      saved.erase(saved.begin());
    }
    for (const std::string& name : DollDirFiles())
      if (auto n = DollNumberOfFile(name); n && !saved.contains(*n)) DeleteSavedDoll(*n);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace orl::test
