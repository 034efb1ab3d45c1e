/*
 * Exercises PreferenceStore through real files: typed values, dirty tracking, failed writes,
 * damaged files, the shared instance and a writer killed mid-work. Most tests change one store,
 * flush it, then open another on the same path, since only a fresh store shows what truly reached
 * the disk. Damage and write failures are reported on stderr, so the tests capture it around the
 * constructor or flush that should, or should not, complain.
 */
#include "engine/host/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <thread>

#include "tests/engine/host/temp_dir.h"

namespace eng {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Looks at the top level of the directory only. The directory must exist, or the iterator throws.
int CountFilesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().filename().string().starts_with(prefix)) ++n;
  }
  return n;
}

TEST(PreferenceStore, TypedValuesSurviveReopening) {
  TempDir dir;
  const auto file = dir / "prefs.txt";
  // Mixes real tab, newline and carriage return with a literal backslash followed by t. If writing
  // did not escape the backslash itself, that pair would come back as a tab.
  const std::string awkward = "tab\there\nline\\back\\slash\r\\t not an escape, 中文 ✓";
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.size(), 0u);
    store.SetInt("min", std::numeric_limits<std::int32_t>::min());
    store.SetInt("max", std::numeric_limits<std::int32_t>::max());
    store.SetFloat("tenth", 0.1f);
    store.SetFloat("negzero", -0.0f);
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("inf", -std::numeric_limits<float>::infinity());
    store.SetString("empty", "");
    store.SetString("awkward", awkward);
    store.SetString(awkward, "key with every escape");
    store.SetInt("", 7);
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.size(), 10u);
  EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
  // -0.0f == 0.0f, so an equality check would miss a lost sign; signbit sees it. The ASSERT guards
  // the dereference.
  ASSERT_TRUE(store.GetFloat("negzero"));
  EXPECT_TRUE(std::signbit(*store.GetFloat("negzero")));
  EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.GetString("empty"), "");
  EXPECT_EQ(store.GetString("awkward"), awkward);
  EXPECT_EQ(store.GetString(awkward), "key with every escape");
  EXPECT_EQ(store.GetInt(""), 7);
  EXPECT_FALSE(store.isDirty());
  EXPECT_EQ(CountFilesStartingWith(dir.path(), "prefs.txt.broken"), 0);
}

TEST(PreferenceStore, EntriesAreTypedAndSetReplacesTheType) {
  TempDir dir;
  PreferenceStore store(dir / "prefs.txt");
  store.SetInt("k", 3);
  EXPECT_TRUE(store.Has("k"));
  EXPECT_EQ(store.GetInt("k"), 3);
  // Asking for another type gives nullopt, never a conversion; likewise the string "3" below is
  // not readable as an int.
  EXPECT_EQ(store.GetFloat("k"), std::nullopt);
  EXPECT_EQ(store.GetString("k"), std::nullopt);

  store.SetString("k", "3");
  EXPECT_EQ(store.GetInt("k"), std::nullopt);
  EXPECT_EQ(store.GetString("k"), "3");

  store.Delete("k");
  EXPECT_FALSE(store.Has("k"));
  EXPECT_EQ(store.GetString("k"), std::nullopt);
  EXPECT_FALSE(store.Has("never"));
}

TEST(PreferenceStore, ChangesReachTheDiskOnlyWhenFlushed) {
  TempDir dir;
  const auto file = dir / "prefs.txt";
  PreferenceStore store(file);
  EXPECT_FALSE(store.isDirty());
  EXPECT_TRUE(store.FlushIfDirty());
  EXPECT_FALSE(std::filesystem::exists(file)) << "a clean store writes nothing";

  store.SetInt("a", 1);
  EXPECT_TRUE(store.isDirty());
  // The temporary store reads only the file, so it cannot see the unflushed value.
  EXPECT_FALSE(PreferenceStore(file).Has("a"));
  EXPECT_TRUE(store.FlushIfDirty());
  EXPECT_FALSE(store.isDirty());
  EXPECT_EQ(PreferenceStore(file).GetInt("a"), 1);

  // Setting the value it already holds is no change.
  store.SetInt("a", 1);
  EXPECT_FALSE(store.isDirty());
  store.SetFloat("f", 0.0f);
  store.Flush();
  store.SetFloat("f", -0.0f);
  EXPECT_TRUE(store.isDirty()) << "-0 differs from 0 by its bits";
  store.Flush();

  // The unary plus turns each lambda into a plain function pointer, giving both the same type so
  // that the braced list can be deduced.
  for (auto change : {+[](PreferenceStore& s) { s.Delete("a"); },
                      +[](PreferenceStore& s) { s.DeleteAll(); }}) {
    store.SetInt("a", 2);
    store.Flush();
    change(store);
    EXPECT_TRUE(store.isDirty());
    store.Flush();
    EXPECT_FALSE(PreferenceStore(file).Has("a"));
  }
  // Removing what is not there is no change.
  store.Delete("a");
  // The loop's last change was DeleteAll, which removed "f" as well, so the store is already empty
  // here.
  store.DeleteAll();
  EXPECT_FALSE(store.isDirty());
}

TEST(PreferenceStore, FailedFlushKeepsTheChangesAndTheOldFile) {
  TempDir dir;
  // A regular file where the data directory should be: no one, not even root, can write there.
  WriteFile(dir / "blocker", "not a directory");
  PreferenceStore blocked(dir / "blocker" / "prefs.txt");
  blocked.SetInt("a", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(blocked.Flush());
  // Fails for the same reason as the call before it, and must add nothing to the log.
  EXPECT_FALSE(blocked.FlushIfDirty());
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("cannot save preferences"), std::string::npos) << log;
  // The first and the last occurrence are at the same position only if the message appears exactly
  // once.
  EXPECT_EQ(log.find("cannot save preferences"), log.rfind("cannot save preferences"))
      << "a lasting failure is logged once, not every frame";
  EXPECT_TRUE(blocked.isDirty());
  EXPECT_EQ(ReadFile(dir / "blocker"), "not a directory");
}

TEST(PreferenceStore, CreatesTheDirectoryAndRemovesStaleTempFiles) {
  TempDir dir;
  const auto file = dir / "nested" / "data" / "prefs.txt";
  {
    PreferenceStore store(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
  }
  // What a process killed between creating and renaming its temp file leaves behind.
  WriteFile(file.parent_path() / "prefs.txt.tmp123_456", "i\tpartial");
  WriteFile(file.parent_path() / "other.tmp1", "not ours");
  // Opening the store does the cleanup. It goes by the store's own file name, so
  // prefs.txt.tmp123_456 goes and other.tmp1 stays.
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(CountFilesStartingWith(file.parent_path(), "prefs.txt.tmp"), 0);
  EXPECT_TRUE(std::filesystem::exists(file.parent_path() / "other.tmp1"));
}

// One file content and what must be salvaged from it. An empty map means that nothing in the file
// may be used.
struct DamagedCase {
  const char* name;
  std::string text;
  std::map<std::string, std::int32_t> kept;  // int entries expected to survive
};

TEST(PreferenceStore, DamagedFileIsReadAsFarAsValidAndKeptAside) {
  const std::string good = "orlaine-prefs 1\ni\ta\t1\ni\tb\t2\nend\t2\n";
  // A sound file has a version line, tab-separated entries led by a type letter, and an end line
  // with the entry count. Reading stops at the first fault and keeps the entries before it. An
  // entry without its newline is dropped even if it looks whole, because "2" could be the start of
  // a longer number. With CRLF even the first line fails to match, so nothing is kept. The garbage
  // case passes its length, 12, because its first byte is NUL.
  const std::vector<DamagedCase> cases = {
      {"empty file", "", {}},
      {"binary garbage", std::string("\x00\xff\x13garbage\n\x01", 12), {}},
      {"unknown version", "orlaine-prefs 2\ni\ta\t1\nend\t1\n", {}},
      {"truncated before end", "orlaine-prefs 1\ni\ta\t1\ni\tb\t2\n", {{"a", 1}, {"b", 2}}},
      {"truncated mid line", "orlaine-prefs 1\ni\ta\t1\ni\tb\t2", {{"a", 1}}},
      {"bad line in the middle", "orlaine-prefs 1\ni\ta\t1\nx\ty\nend\t1\n", {{"a", 1}}},
      {"integer out of range", "orlaine-prefs 1\ni\ta\t1\ni\tb\t99999999999\nend\t2\n", {{"a", 1}}},
      {"not a number", "orlaine-prefs 1\ni\ta\t1\ni\tb\t1x\nend\t2\n", {{"a", 1}}},
      {"bad float", "orlaine-prefs 1\ni\ta\t1\nf\tb\t\nend\t2\n", {{"a", 1}}},
      {"bad escape", "orlaine-prefs 1\ni\ta\t1\ns\tb\tx\\q\nend\t2\n", {{"a", 1}}},
      {"dangling backslash", "orlaine-prefs 1\ni\ta\t1\ns\tb\tx\\\nend\t2\n", {{"a", 1}}},
      {"duplicate key", "orlaine-prefs 1\ni\ta\t1\ni\ta\t2\nend\t2\n", {{"a", 1}}},
      {"count mismatch", "orlaine-prefs 1\ni\ta\t1\nend\t5\n", {{"a", 1}}},
      {"text after end", good + "i\tc\t3\n", {{"a", 1}, {"b", 2}}},
      {"windows line ends", "orlaine-prefs 1\r\ni\ta\t1\r\nend\t1\r\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto file = dir / "prefs.txt";
    WriteFile(file, c.text);
    // Capturing starts before the constructor, because that is where the file is read and the
    // damage reported.
    testing::internal::CaptureStderr();
    PreferenceStore store(file);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("damaged"), std::string::npos) << log;
    EXPECT_NE(log.find("prefs.txt.broken-1"), std::string::npos) << log;

    // The size check catches surplus entries of any type, which the loop over the expected ints
    // would miss.
    EXPECT_EQ(store.size(), c.kept.size());
    for (const auto& [key, value] : c.kept) EXPECT_EQ(store.GetInt(key), value) << key;
    // Nothing is silently destroyed: the damaged bytes are kept as they were.
    EXPECT_EQ(ReadFile(dir / "prefs.txt.broken-1"), c.text);
    // A sound file holding what was read is back in place, so reopening finds no damage.
    EXPECT_EQ(ReadFile(file), store.Serialize());
    PreferenceStore again(file);
    EXPECT_EQ(again.size(), c.kept.size());
    // Still one after the second opening, so the repaired file was not set aside in its turn.
    EXPECT_EQ(CountFilesStartingWith(dir.path(), "prefs.txt.broken"), 1);
  }
}

TEST(PreferenceStore, EachDamageGetsItsOwnAsideName) {
  TempDir dir;
  const auto file = dir / "prefs.txt";
  testing::internal::CaptureStderr();
  for (int i = 1; i <= 3; ++i) {
    WriteFile(file, "damage " + std::to_string(i));
    // Constructing the store is enough to move the damaged file aside; the next round then writes
    // a new one under the old name.
    PreferenceStore store(file);
  }
  testing::internal::GetCapturedStderr();
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(ReadFile(dir / ("prefs.txt.broken-" + std::to_string(i))),
              "damage " + std::to_string(i));
  }
}

TEST(PreferenceStore, SharedStoreCanBeReplacedAndFlushesTheOldOne) {
  TempDir dir;
  PreferenceStore::SetShared(std::make_unique<PreferenceStore>(dir / "one.txt"));
  ASSERT_TRUE(PreferenceStore::HasShared());
  PreferenceStore::Shared().SetInt("a", 1);
  PreferenceStore::FlushSharedIfDirty();
  EXPECT_FALSE(PreferenceStore::Shared().isDirty());
  // Left unflushed on purpose: reading 2 from one.txt below proves that SetShared saved the
  // outgoing store.
  PreferenceStore::Shared().SetInt("a", 2);
  PreferenceStore::SetShared(std::make_unique<PreferenceStore>(dir / "two.txt"));
  EXPECT_EQ(PreferenceStore(dir / "one.txt").GetInt("a"), 2);
  EXPECT_FALSE(PreferenceStore::Shared().Has("a"));
  // A null pointer removes the shared store, so later tests do not inherit one bound to this
  // deleted directory.
  PreferenceStore::SetShared(nullptr);
  EXPECT_FALSE(PreferenceStore::HasShared());
}

// A writer that is killed at random moments: each iteration sets every key to
// the iteration number and flushes. Whenever the store is reopened, all keys
// must hold the same iteration (old or new), never a mix or a broken file.
TEST(PreferenceStoreCrash, KillAtAnyMomentLeavesOneConsistentIteration) {
  TempDir dir;
  const auto file = dir / "prefs.txt";
  const std::vector<std::string> keys = {"alpha", "beta", "gamma", "delta", "text"};
  // The fixed seed repeats the same delays on each run, though where a kill lands still depends on
  // scheduling.
  std::mt19937 random(20240601u);
  std::uniform_int_distribution<int> delayMicros(0, 15000);
  std::int32_t lastSeen = -1;

  for (int round = 0; round < 200; ++round) {
    // The child says when its first flush is done, so the kill lands among writes
    // however slowly the child starts (a loaded machine, sanitizers).
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      ::close(started[0]);
      PreferenceStore store(file);
      // Continues from the value on disk, so iterations keep rising across rounds; the check
      // against lastSeen relies on this.
      std::int32_t i = store.GetInt("alpha").value_or(0);
      // The child leaves this loop only by SIGKILL or _exit. _exit runs no destructors, so the
      // child's copy of dir cannot delete the directory the parent is still using.
      for (bool first = true;; first = false) {
        ++i;
        for (std::size_t k = 0; k + 1 < keys.size(); ++k) store.SetInt(keys[k], i);
        store.SetString(keys.back(), "iteration\t" + std::to_string(i));
        if (!store.Flush()) ::_exit(3);
        if (first && ::write(started[1], "x", 1) != 1) ::_exit(4);
      }
    }
    ::close(started[1]);
    char ready = 0;
    // The parent has closed its write end, so if the child dies before its first flush this read
    // returns 0 instead of blocking forever.
    ASSERT_EQ(::read(started[0], &ready, 1), 1) << "the writer never flushed, round " << round;
    ::close(started[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exit codes 3 and 4 mean a failed flush or pipe write in the child. Such an exit is not a
    // signal and fails here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    testing::internal::CaptureStderr();
    PreferenceStore store(file);
    const std::string log = testing::internal::GetCapturedStderr();
    // A leftover temp file is acceptable and is cleared quietly; any output would mean that the
    // preferences themselves were damaged.
    ASSERT_EQ(log, "") << "round " << round;
    ASSERT_EQ(CountFilesStartingWith(dir.path(), "prefs.txt.broken"), 0) << "round " << round;
    if (!std::filesystem::exists(file)) {
      ASSERT_EQ(lastSeen, -1) << "the file vanished after round " << round;
      continue;
    }
    // If alpha is missing, the loop's first comparison sets nullopt against -100 and fails, so the
    // fallback cannot hide a lost key.
    const std::int32_t value = store.GetInt("alpha").value_or(-100);
    for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
      ASSERT_EQ(store.GetInt(keys[k]), value) << keys[k] << " in round " << round;
    }
    ASSERT_EQ(store.GetString(keys.back()), "iteration\t" + std::to_string(value));
    ASSERT_GE(value, lastSeen) << "an older iteration came back in round " << round;
    lastSeen = value;
    ASSERT_EQ(store.size(), keys.size());
  }
}

}  // namespace
}  // namespace eng
