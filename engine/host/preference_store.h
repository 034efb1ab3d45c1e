#pragma once
// The platform key-value preference store: string keys with typed entries
// (32-bit int, float, string), kept in one text file in the data directory.
//
// Changes are held in memory and marked dirty; the frame loop calls
// FlushIfDirty() at the end of every frame and Flush() on quit and on focus
// loss. Writes are atomic (temp file, fsync, rename), so a kill at any moment
// leaves the old or the new file on disk, never a mix.
//
// File format (UTF-8 text, one entry a line, fields separated by a tab):
//   orlaine-prefs 1
//   i<TAB>key<TAB>42
//   f<TAB>key<TAB>0.5
//   s<TAB>key<TAB>text
//   end<TAB>3
// Keys and strings escape backslash, tab, line feed and carriage return as
// \\ \t \n \r. Floats are written in their shortest exact form. The end line
// carries the entry count, so a truncated file is told from a complete one.
// A damaged file is read up to its first bad line, moved aside as
// "<name>.broken-<n>" and rewritten from what was read.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class PreferenceStore {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;

  // Opens (reads) the store kept in `file`; an absent file is an empty store.
  explicit PreferenceStore(std::filesystem::path file);

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool Has(std::string_view key) const;
  void Delete(std::string_view key);
  void DeleteAll();

  // The value of `key` when it holds an entry of that type; none otherwise.
  std::optional<std::int32_t> GetInt(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;

  // Stores the value, replacing an entry of any type under the key.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  std::size_t size() const { return entries_.size(); }
  // Every key, in order.
  std::vector<std::string> Keys() const;
  const std::filesystem::path& file() const { return file_; }

  // Whether there are changes that have not reached the disk yet.
  bool isDirty() const { return dirty_; }
  void MarkDirty() { dirty_ = true; }

  // Writes the whole store now. On failure the store stays dirty (the next
  // flush retries), the file on disk is untouched and false is returned.
  bool Flush();
  // Flush() when dirty; true when nothing needed writing.
  bool FlushIfDirty();

  // The file's text for the current entries (what Flush writes).
  std::string Serialize() const;

  // The process-wide store the game uses. Until one is set, the first read
  // opens "prefs.txt" in Directories::PersistentData().
  static PreferenceStore& Shared();
  static void SetShared(std::unique_ptr<PreferenceStore> store);
  static bool HasShared();
  // For the frame loop: flushes the shared store if one exists and is dirty.
  static void FlushSharedIfDirty();

  static constexpr std::string_view kFileName = "prefs.txt";

 private:
  using Map = std::map<std::string, Value, std::less<>>;

  void Load();
  void Set(std::string_view key, Value value);
  void KeepDamagedFileAside(std::string_view reason);
  void RemoveStaleTempFiles() const;

  std::filesystem::path file_;
  Map entries_;
  bool dirty_ = false;
  bool lastFlushFailed_ = false;
};

}  // namespace eng
