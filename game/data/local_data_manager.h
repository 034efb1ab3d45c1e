#pragma once
// Save files: one record per file under the persistent data directory D.
//   dolls: D/BodyDir/BodySave_<n>.data   (prefix "//BodyDir/BodySave_")
//   room:  D/RoomSave_0.data             (prefix "RoomSave_")
// Files are replaced atomically, so a failed save leaves the previous file intact.
// A damaged file is logged and kept aside as "<file>.broken-<n>" when it is read,
// so that no later save replaces it.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/base/singleton.h"
#include "game/data/local_data.h"

namespace orl {

class LocalDataManager : public SingleTon<LocalDataManager> {
 public:
  // D; the game passes eng::Directories::PersistentData().
  void SetDataDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }
  const std::filesystem::path& DataDirectory() const { return directory_; }

  // Writes `record` to D + "/" + prefix + SaveNameID + ".data", creating missing
  // folders below D and replacing an existing file. On failure logs "Write:" and the
  // error and returns false.
  template <typename T>
  bool SaveData(const T& record, std::string_view prefix) {
    std::string relative(prefix);
    relative += std::to_string(record.SaveNameID);
    relative += ".data";
    return WriteFile(relative, SerializeLocalData(record));
  }

  // The T held by D + "/" + relative; none when the file is missing, not a regular
  // file, unreadable, damaged or of another record type. A file that is there but
  // holds no T is damaged: logged and kept aside (KeepDamagedFile).
  template <typename T>
  std::optional<T> ReadData(std::string_view relative) {
    auto bytes = ReadFile(relative);
    if (!bytes) return std::nullopt;
    auto record = DeserializeLocalData<T>(*bytes);
    if (!record) KeepDamagedFile(relative, "not a readable save record");
    return record;
  }

  // D joined with `relative`, whose "/"-separated parts may repeat separators
  // ("//BodyDir/x" is D/BodyDir/x). None when a part is ".." or contains a
  // backslash or NUL, or nothing names a file: names must stay inside D.
  std::optional<std::filesystem::path> Resolve(std::string_view relative) const;

 private:
  bool WriteFile(std::string_view relative, std::string_view bytes);
  std::optional<std::string> ReadFile(std::string_view relative);
  // Logs the damage and moves the file aside; a file that cannot be moved is
  // logged once a run and left in place.
  void KeepDamagedFile(std::string_view relative, std::string_view reason);

  std::filesystem::path directory_;
  std::set<std::string, std::less<>> leftInPlace_;  // damaged files already reported
};

}  // namespace orl
