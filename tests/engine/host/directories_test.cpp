/*
 * Checks how per-user directories are resolved: first the parser of user-dirs text on its own,
 * then Directories against a real temporary home. The Directories tests steer the result through
 * environment variables, a user-dirs.dirs file and Configure, which are process-wide, so each test
 * holds a ScopedEnv that puts them back. TempDir is declared before ScopedEnv there, so the
 * environment is restored before the directory is deleted.
 */
#include "engine/host/directories.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/host/user_dirs.h"
#include "tests/engine/host/temp_dir.h"

namespace eng {
namespace {

using test::TempDir;
using test::WriteFile;

TEST(UserDirs, ParsesLikeXdgUserDir) {
  const std::filesystem::path home = "/home/ann";
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::filesystem::path> expected;
  };
  // Names must match in full: XDG_PICTURES_DIRS is another variable, and $HOMEX/p must not be read
  // as $HOME followed by X/p.
  const std::vector<Case> cases = {
      {"under home", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", home / "Pictures"},
      {"localized with spaces", "XDG_PICTURES_DIR=\"$HOME/Mes Images\"", home / "Mes Images"},
      {"absolute", "XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
      {"home itself", "XDG_PICTURES_DIR=\"$HOME\"\n", home},
      {"escaped quote", "XDG_PICTURES_DIR=\"$HOME/a\\\"b\"\n", home / "a\"b"},
      {"among others, comments, blanks",
       "# comment\n\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"$HOME/Bilder\"  \r\n"
       "XDG_MUSIC_DIR=\"$HOME/Music\"\n",
       home / "Bilder"},
      {"last line wins", "XDG_PICTURES_DIR=\"$HOME/one\"\nXDG_PICTURES_DIR=\"$HOME/two\"\n",
       home / "two"},
      {"commented out", "#XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", std::nullopt},
      {"relative value ignored", "XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},
      {"unquoted ignored", "XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt},
      {"unterminated quote", "XDG_PICTURES_DIR=\"$HOME/Pictures\n", std::nullopt},
      {"other variable only", "XDG_PICTURES_DIRS=\"$HOME/x\"\n", std::nullopt},
      {"other $VAR not expanded", "XDG_PICTURES_DIR=\"$HOMEX/p\"\n", std::nullopt},
      {"empty file", "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseUserDir(c.text, "PICTURES", home), c.expected) << c.name;
  }
}

// Sets environment variables for one test and restores them afterwards.
class ScopedEnv {
 public:
  void Set(const char* name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name);
    // Copied into a string because a later setenv may invalidate what getenv returned. Each call
    // saves the value it replaces, so one name can have several entries.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    Apply(name, value);
  }
  ~ScopedEnv() {
    // Newest first, so a name set repeatedly ends at its oldest value. XDG_DATA_HOME is set three
    // times below; going forwards would leave it at home/data.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Apply(it->first.c_str(), it->second);
    Directories::Configure(std::nullopt, std::nullopt);
  }

 private:
  static void Apply(const char* name, const std::optional<std::string>& value) {
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Directories, DefaultsFollowXdgAndAreCreated) {
  TempDir home;
  ScopedEnv env;
  env.Set("HOME", home.path().string());
  env.Set("XDG_DATA_HOME", std::nullopt);
  env.Set("XDG_CONFIG_HOME", std::nullopt);
  env.Set("XDG_PICTURES_DIR", std::nullopt);
  Directories::Configure(std::nullopt, std::nullopt);

  EXPECT_EQ(Directories::PersistentData(), home / ".local/share/orlaine");
  EXPECT_TRUE(std::filesystem::is_directory(home / ".local/share/orlaine"));
  EXPECT_EQ(Directories::Pictures(), home / "Pictures/Orlaine");
  EXPECT_TRUE(std::filesystem::is_directory(home / "Pictures/Orlaine"));

  std::filesystem::create_directories(home / ".config");
  // Pictures() has already answered once, so this also shows that it looks at the file again on a
  // later call.
  WriteFile(home / ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(Directories::Pictures(), home / "Bilder/Orlaine");

  env.Set("XDG_DATA_HOME", (home / "data").string());
  env.Set("XDG_CONFIG_HOME", (home / "cfg").string());
  std::filesystem::create_directories(home / "cfg");
  // The file under .config still says Bilder, so getting shots proves that XDG_CONFIG_HOME chooses
  // which file is read.
  WriteFile(home / "cfg/user-dirs.dirs", "XDG_PICTURES_DIR=\"" + (home / "shots").string() + "\"\n");
  EXPECT_EQ(Directories::PersistentData(), home / "data/orlaine");
  EXPECT_EQ(Directories::Pictures(), home / "shots/Orlaine");

  // Relative XDG values are invalid and ignored.
  env.Set("XDG_DATA_HOME", "relative/dir");
  EXPECT_EQ(Directories::PersistentData(), home / ".local/share/orlaine");
}

TEST(Directories, CommandLineOverridesWin) {
  TempDir root;
  ScopedEnv env;
  env.Set("XDG_DATA_HOME", (root / "xdg").string());
  Directories::Configure(root / "my-data", root / "my-pictures");
  // An override is used exactly as given, while the default adds an orlaine directory below the
  // data home, as the last check shows.
  EXPECT_EQ(Directories::PersistentData(), root / "my-data");
  EXPECT_EQ(Directories::Pictures(), root / "my-pictures");
  EXPECT_TRUE(std::filesystem::is_directory(root / "my-data"));
  EXPECT_TRUE(std::filesystem::is_directory(root / "my-pictures"));

  // An empty override keeps the default.
  Directories::Configure(std::filesystem::path(), std::nullopt);
  EXPECT_EQ(Directories::PersistentData(), root / "xdg/orlaine");
}

}  // namespace
}  // namespace eng
