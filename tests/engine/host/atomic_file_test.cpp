// New files under names no file has: taken names are skipped and never
// replaced (even a file that appears while the name is tried), and a failure
// leaves nothing behind in the folder.
#include "engine/host/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/host/temp_dir.h"

namespace eng {
namespace {

std::string Numbered(int n) { return "pic-" + std::to_string(n) + ".png"; }

std::vector<std::string> Files(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WriteNewFileAtomically, TakesTheFirstFreeNameAndLeavesTakenOnesAlone) {
  test::TempDir dir;
  test::WriteFile(dir / "pic-0.png", "first");
  test::WriteFile(dir / "pic-1.png", "second");
  std::string error;
  const auto written = WriteNewFileAtomically(dir.path(), "third", Numbered, 10, &error);
  ASSERT_TRUE(written) << error;
  EXPECT_EQ(*written, dir / "pic-2.png");
  EXPECT_EQ(test::ReadFile(dir / "pic-0.png"), "first");
  EXPECT_EQ(test::ReadFile(dir / "pic-1.png"), "second");
  EXPECT_EQ(test::ReadFile(dir / "pic-2.png"), "third");
  EXPECT_EQ(Files(dir.path()), (std::vector<std::string>{"pic-0.png", "pic-1.png", "pic-2.png"})) << "no temporary file stays";
}

TEST(WriteNewFileAtomically, AFileMadeWhileTheNameIsTriedIsNotReplaced) {
  test::TempDir dir;
  // Someone else writes each name just after it was chosen, up to the third.
  auto racing = [&](int n) {
    const std::string name = Numbered(n);
    if (n < 2) test::WriteFile(dir / name, "theirs");
    return name;
  };
  const auto written = WriteNewFileAtomically(dir.path(), "ours", racing, 10);
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, dir / "pic-2.png");
  EXPECT_EQ(test::ReadFile(dir / "pic-0.png"), "theirs");
  EXPECT_EQ(test::ReadFile(dir / "pic-1.png"), "theirs");
  EXPECT_EQ(test::ReadFile(dir / "pic-2.png"), "ours");
}

TEST(WriteNewFileAtomically, FailuresWriteNothing) {
  test::TempDir dir;
  for (int n = 0; n < 3; ++n) test::WriteFile(dir / Numbered(n), "old");
  std::string error;
  EXPECT_FALSE(WriteNewFileAtomically(dir.path(), "new", Numbered, 3, &error)) << "every name taken";
  EXPECT_NE(error.find("taken"), std::string::npos) << error;
  EXPECT_EQ(Files(dir.path()), (std::vector<std::string>{"pic-0.png", "pic-1.png", "pic-2.png"}));
  for (int n = 0; n < 3; ++n) EXPECT_EQ(test::ReadFile(dir / Numbered(n)), "old");

  error.clear();
  EXPECT_FALSE(WriteNewFileAtomically(dir / "missing", "new", Numbered, 3, &error)) << "no such folder";
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));

  // A name that leads into a folder that is not there cannot be made.
  error.clear();
  EXPECT_FALSE(WriteNewFileAtomically(dir.path(), "new", [](int) { return std::string("no/such.png"); }, 3, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Files(dir.path()).size(), 3u);
}

}  // namespace
}  // namespace eng
