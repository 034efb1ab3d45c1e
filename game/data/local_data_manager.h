#pragma once
// Save files: one record per file under the persistent data directory D.
//   dolls: D/BodyDir/BodySave_<n>.data   (prefix "//BodyDir/BodySave_")
//   room:  D/RoomSave_0.data             (prefix "RoomSave_")
// Files are replaced atomically, so a failed save leaves the previous file intact.
#include <filesystem>
#include <optional>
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

  // The T held by D + "/" + relative; none when the file is missing, unreadable,
  // damaged or of another record type.
  template <typename T>
  std::optional<T> ReadData(std::string_view relative) const {
    auto bytes = ReadFile(relative);
    if (!bytes) return std::nullopt;
    return DeserializeLocalData<T>(*bytes);
  }

  // D joined with `relative`, whose "/"-separated parts may repeat separators
  // ("//BodyDir/x" is D/BodyDir/x). None when a part is ".." or contains a
  // backslash or NUL, or nothing names a file: names must stay inside D.
  std::optional<std::filesystem::path> Resolve(std::string_view relative) const;

 private:
  bool WriteFile(std::string_view relative, std::string_view bytes);
  std::optional<std::string> ReadFile(std::string_view relative) const;

  std::filesystem::path directory_;
};

}  // namespace orl
