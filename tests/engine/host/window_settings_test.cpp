#include "engine/host/window_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/remembered_window.h"
#include "tests/engine/host/temp_dir.h"

namespace eng {

// gtest shows the settings in failures by this.
void PrintTo(const WindowSettings& s, std::ostream* out) { *out << s.Format(); }

namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

const WindowSettings kDefaults{};

// A literal with the NUL bytes inside it.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

TEST(WindowSettings, ReadsWhatItWrites) {
  for (const WindowSettings& s : {WindowSettings{1600, 900, false}, WindowSettings{320, 180, true},
                                  WindowSettings{16384, 16384, false}}) {
    EXPECT_EQ(WindowSettings::Parse(s.Format()), s) << s.Format();
  }
}

TEST(WindowSettings, DamagedTextGivesTheDefaultsOfWhatItSpoils) {
  struct Case {
    const char* name;
    std::string text;
    WindowSettings expected;
  };
  const std::vector<Case> cases = {
      {"hand-edited: blanks, CRLF, comments, other keys",
       "# mine\r\n\r\n  width = 1024 \r\nmaximised=1\r\nheight=600\r\nfullscreen=1\r\n", {1024, 600, true}},
      {"last of a repeated key", "width=800\nheight=600\nwidth=900\n", {900, 600, false}},
      {"empty", "", kDefaults},
      {"cut off before the height", "width=1600\nhei", kDefaults},
      {"width alone", "width=1600\n", kDefaults},
      {"too narrow", "width=319\nheight=600\nfullscreen=1\n", {1280, 720, true}},
      {"too low", "width=800\nheight=179\n", kDefaults},
      {"too large", "width=16385\nheight=600\n", kDefaults},
      {"negative", "width=-800\nheight=-600\n", kDefaults},
      {"not a whole number", "width=800.5\nheight=600\n", kDefaults},
      {"trailing letters", "width=800px\nheight=600\n", kDefaults},
      {"sign", "width=+800\nheight=600\n", kDefaults},
      {"beyond int", "width=99999999999999999999\nheight=600\n", kDefaults},
      {"no value", "width=\nheight=600\n", kDefaults},
      {"full-screen flag out of range keeps the size", "width=800\nheight=600\nfullscreen=2\n", {800, 600, false}},
      {"full-screen flag as a word", "width=800\nheight=600\nfullscreen=yes\n", {800, 600, false}},
      {"no equals signs", "width 800\nheight 600\n", kDefaults},
      {"binary bytes", Bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR width="), kDefaults},
      {"a NUL inside a value", Bytes("width=80\0" "0\nheight=600\n"), kDefaults},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowSettings::Parse(c.text), c.expected) << c.name;
}

TEST(WindowSettings, AnAbsentOrUnreadableFileGivesTheDefaults) {
  TempDir dir;
  EXPECT_EQ(WindowSettings::Load(dir / "window.ini"), kDefaults);
  EXPECT_EQ(WindowSettings::Load(dir.path()), kDefaults);  // a directory where the file should be

  // Valid lines at the start do not make a huge file one of ours.
  WriteFile(dir / "big.ini", WindowSettings{800, 600, true}.Format() + std::string(8000, '#'));
  EXPECT_EQ(WindowSettings::Load(dir / "big.ini"), kDefaults);
}

TEST(WindowSettings, SaveReplacesTheFileAndFailsSoftly) {
  TempDir dir;
  const auto file = dir / "window.ini";
  WriteFile(file, "width=garbage");
  ASSERT_TRUE((WindowSettings{900, 500, true}.Save(file)));
  EXPECT_EQ(WindowSettings::Load(file), (WindowSettings{900, 500, true}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left

  std::string error;
  EXPECT_FALSE(WindowSettings{}.Save(dir / "missing" / "window.ini", &error));
  EXPECT_FALSE(error.empty());
}

TEST(RememberedWindow, WritesOnlyWhatChangedFromTheFile) {
  TempDir dir;
  const auto file = dir / "window.ini";

  {  // the default window, never changed: no file appears
    RememberedWindow w(file, kDefaults);
    EXPECT_TRUE(w.Save());
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  {  // resized and made full screen: the windowed size and the flag are kept
    RememberedWindow w(file, kDefaults);
    w.Resized(1000, 640);
    w.SetFullscreen(true);
    ASSERT_TRUE(w.Save());
    EXPECT_EQ(WindowSettings::Load(file), (WindowSettings{1000, 640, true}));
  }
  {  // opened as the file says and left alone: the file is not rewritten
    WriteFile(file, "# kept as the player wrote it\n" + WindowSettings{1000, 640, true}.Format());
    RememberedWindow w(file, WindowSettings{1000, 640, true});
    w.Resized(100, 100);  // out of range: not a size to come back to
    EXPECT_EQ(w.current(), (WindowSettings{1000, 640, true}));
    ASSERT_TRUE(w.Save());
    EXPECT_EQ(ReadFile(file).rfind("# kept as the player wrote it", 0), 0u);
  }
}

TEST(RememberedWindow, AFailedWriteIsTriedAgain) {
  TempDir dir;
  const auto sub = dir / "data";
  RememberedWindow w(sub / "window.ini", kDefaults);
  w.Resized(800, 450);
  EXPECT_FALSE(w.Save());  // the directory is gone
  std::filesystem::create_directory(sub);
  EXPECT_TRUE(w.Save());
  EXPECT_EQ(WindowSettings::Load(sub / "window.ini"), (WindowSettings{800, 450, false}));
}

}  // namespace
}  // namespace eng
