/*
 * Works out the data and pictures folders and creates them when asked. Configure stores overrides
 * in two function-local statics, and both getters look there first; otherwise they go by the XDG
 * variables, the user-dirs file and the home folder. Configure must run before the first getter
 * call for its overrides to count from the start.
 */
#include "engine/host/directories.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/host/user_dirs.h"
#include "engine/scene/log.h"

namespace eng {
namespace {

std::optional<std::filesystem::path>& DataOverride() {
  static std::optional<std::filesystem::path> value;
  return value;
}

std::optional<std::filesystem::path>& PicturesOverride() {
  static std::optional<std::filesystem::path> value;
  return value;
}

// An environment variable that holds an absolute path; XDG says relative ones are ignored.
std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

// Tries $HOME, then the password database, then the temporary folder. getpwuid_r can return 0 with
// a null result when the user has no entry, hence both tests.
std::filesystem::path Home() {
  if (auto home = AbsoluteEnv("HOME")) return *home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* result = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
      result->pw_dir && result->pw_dir[0] == '/') {
    return result->pw_dir;
  }
  return std::filesystem::temp_directory_path();
}

// A failure is only logged and the path is returned anyway, so callers must still handle failing
// writes.
std::filesystem::path Created(std::filesystem::path dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) LogWarning("dirs: cannot create " + dir.string() + ": " + ec.message());
  return dir;
}

// The user-dirs.dirs file wins over the XDG_PICTURES_DIR variable; ~/Pictures is the last resort.
std::filesystem::path XdgPicturesDir() {
  const std::filesystem::path home = Home();
  std::filesystem::path config = AbsoluteEnv("XDG_CONFIG_HOME").value_or(home / ".config");
  std::ifstream in(config / "user-dirs.dirs", std::ios::binary);
  if (in) {
    std::ostringstream text;
    text << in.rdbuf();
    if (auto dir = ParseUserDir(text.view(), "PICTURES", home)) return *dir;
  }
  if (auto dir = AbsoluteEnv("XDG_PICTURES_DIR")) return *dir;
  return home / "Pictures";
}

}  // namespace

void Directories::Configure(std::optional<std::filesystem::path> dataDir,
                            std::optional<std::filesystem::path> picturesDir) {
  auto useful = [](std::optional<std::filesystem::path>& p) {
    if (p && p->empty()) p.reset();
    if (p) {
      std::error_code ec;
      // Fixed against the current folder now, so a later change of working directory does not move
      // the files.
      std::filesystem::path full = std::filesystem::absolute(*p, ec);
      if (!ec) p = full;
    }
    return p;
  };
  DataOverride() = useful(dataDir);
  PicturesOverride() = useful(picturesDir);
}

std::filesystem::path Directories::PersistentData() {
  if (const auto& dir = DataOverride()) return Created(*dir);
  // XDG_DATA_HOME=/srv/data gives /srv/data/orlaine, while a relative value is ignored. An
  // override is used as it stands, without the added folder name.
  std::filesystem::path base = AbsoluteEnv("XDG_DATA_HOME").value_or(Home() / ".local" / "share");
  return Created(base / "orlaine");
}

std::filesystem::path Directories::Pictures() {
  if (const auto& dir = PicturesOverride()) return Created(*dir);
  return Created(XdgPicturesDir() / "Orlaine");
}

}  // namespace eng
