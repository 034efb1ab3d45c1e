/*
 * Keeps typed preferences in an ordered map and mirrors them to one text file. The constructor
 * clears leftover temporary files, then Load runs the text through Parse; a damaged file goes to
 * KeepDamagedFileAside, which moves it away and flushes what was read. Setters go through Set,
 * which raises dirty_ only on a real change, and Flush writes Serialize's text and lowers it
 * again. Serialize and Parse must change together, since Parse rejects what it does not know.
 * Nothing here locks, so callers must not use a store from two threads at once.
 */
#include "engine/host/preference_store.h"

#include <bit>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/host/atomic_file.h"
#include "engine/host/directories.h"
#include "engine/scene/log.h"

namespace eng {
namespace {

constexpr std::string_view kHeader = "orlaine-prefs 1";
constexpr std::string_view kEnd = "end";

// Leaves no raw tab or line feed in the output, which is what lets Parse cut lines and fields
// before it undoes any escape.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    // Steps onto the character after the backslash; a backslash at the very end has none and makes
    // the text invalid.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be one number in range: "12x" stops before the end, and 3000000000 does
  // not fit an int32, so both give none.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

template <typename Number>
void AppendNumber(std::string& out, Number value) {
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;  // 64 characters hold any int32 or shortest float
  out.append(buffer, ptr);
}

// Always returns at least one field, so `fields[0]` is valid even for an empty line.
// "i<TAB>volume<TAB>42" gives three fields, and a trailing tab gives an empty last one.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return fields;
}

// When `valid` is false, `entries` still holds everything read before the bad line.
struct ParseResult {
  std::map<std::string, PreferenceStore::Value, std::less<>> entries;
  bool valid = true;        // the whole text was well-formed
  std::string problem;      // why not, with the line number
};

ParseResult Parse(std::string_view text) {
  ParseResult result;
  // Moves `result` out, so it must be returned at once and `result` not used again.
  auto fail = [&result](std::size_t lineNumber, std::string what) {
    result.valid = false;
    result.problem = "line " + std::to_string(lineNumber) + ": " + std::move(what);
    return std::move(result);
  };
  std::size_t lineNumber = 0;
  std::size_t pos = 0;
  bool ended = false;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    // Serialize ends each line with a line feed, so a last line without one was cut short.
    if (nl == std::string_view::npos) return fail(lineNumber + 1, "missing line feed");
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNumber;
    if (ended) return fail(lineNumber, "text after the end line");
    if (lineNumber == 1) {
      if (line != kHeader) return fail(1, "unknown header");
      continue;
    }
    std::vector<std::string_view> fields = SplitTabs(line);
    if (fields[0] == kEnd) {
      auto count = fields.size() == 2 ? ParseNumber<std::size_t>(fields[1]) : std::nullopt;
      if (!count) return fail(lineNumber, "bad end line");
      // Catches whole lines that went missing, which the checks on single lines cannot see.
      if (*count != result.entries.size()) return fail(lineNumber, "entry count does not match");
      ended = true;
      continue;
    }
    // The type must be a single character, so an entry can never be mistaken for the end line. A
    // preference named "end" is fine, because its key is in the second field.
    if (fields.size() != 3 || fields[0].size() != 1) return fail(lineNumber, "bad entry");
    std::optional<std::string> key = Unescape(fields[1]);
    if (!key) return fail(lineNumber, "bad escape in key");
    PreferenceStore::Value value;
    switch (fields[0][0]) {
      case 'i': {
        auto v = ParseNumber<std::int32_t>(fields[2]);
        if (!v) return fail(lineNumber, "bad integer");
        value = *v;
        break;
      }
      case 'f': {
        auto v = ParseNumber<float>(fields[2]);
        if (!v) return fail(lineNumber, "bad float");
        value = *v;
        break;
      }
      case 's': {
        auto v = Unescape(fields[2]);
        if (!v) return fail(lineNumber, "bad escape in string");
        value = std::move(*v);
        break;
      }
      default: return fail(lineNumber, "unknown entry type");
    }
    // Keys are unique across types: an int and a float under the same key also count as
    // duplicates.
    if (result.entries.contains(*key)) return fail(lineNumber, "duplicate key");
    result.entries.emplace(std::move(*key), std::move(value));
  }
  if (lineNumber == 0) return fail(1, "empty file");
  if (!ended) return fail(lineNumber + 1, "missing end line (truncated)");
  return result;
}

std::unique_ptr<PreferenceStore>& SharedSlot() {
  static std::unique_ptr<PreferenceStore> slot;
  return slot;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  // Runs before Load, which may itself flush and so create a temporary file.
  RemoveStaleTempFiles();
  Load();
}

void PreferenceStore::Load() {
  std::error_code ec;
  // A missing file is the normal first start: the store stays empty and clean, and nothing is
  // written until a change.
  if (!std::filesystem::exists(file_, ec)) {
    if (ec) LogWarning("prefs: cannot look for " + file_.string() + ": " + ec.message());
    return;
  }
  std::ifstream in(file_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    KeepDamagedFileAside("cannot be read");
    return;
  }
  ParseResult parsed = Parse(text.view());
  entries_ = std::move(parsed.entries);
  if (!parsed.valid) {
    KeepDamagedFileAside(parsed.problem + "; kept " + std::to_string(entries_.size()) +
                         " entries read before it");
  }
}

void PreferenceStore::KeepDamagedFileAside(std::string_view reason) {
  std::string error;
  // The move must come before the Flush below, which would otherwise replace the damaged file and
  // lose its bytes.
  const auto aside = KeepFileAside(file_, &error);
  if (!aside) {
    LogWarning("prefs: damaged " + file_.string() + " (" + std::string(reason) +
               ") cannot be moved aside: " + error + "; it is left in place");
    // Not marked dirty: the damaged file stays as it is until a change is made.
    return;
  }
  LogWarning("prefs: damaged " + file_.string() + " (" + std::string(reason) + "); kept aside as " +
             aside->string());
  // Put a sound file back in its place right away.
  dirty_ = true;
  Flush();
}

void PreferenceStore::RemoveStaleTempFiles() const {
  RemoveLeftoverTempFiles(file_.parent_path(), file_.filename().string());
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& [key, value] : entries_) keys.push_back(key);
  return keys;
}

bool PreferenceStore::Has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void PreferenceStore::Delete(std::string_view key) {
  auto it = entries_.find(key);
  // Deleting an absent key changes nothing, so it must not cause a write.
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

std::optional<std::int32_t> PreferenceStore::GetInt(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  // get_if gives null for another type, so an entry stored as an int is not converted when read as
  // a float.
  if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return std::nullopt;
}

std::optional<float> PreferenceStore::GetFloat(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  if (const auto* v = std::get_if<float>(&it->second)) return *v;
  return std::nullopt;
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::nullopt;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

// The one place where values enter the map after loading. Writing an equal value again leaves
// dirty_ alone, so setting the same preference every frame causes no disk writes.
void PreferenceStore::Set(std::string_view key, Value value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
    dirty_ = true;
    return;
  }
  // Float entries compare by bits so that NaN and -0 still count as changes.
  bool same = it->second.index() == value.index();
  if (same) {
    if (const auto* f = std::get_if<float>(&value)) {
      // With ==, 0 and -0 would look equal and the change would be lost, while a stored NaN would
      // differ from itself and dirty the store each time it is set again.
      same = std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(it->second));
    } else {
      same = it->second == value;
    }
  }
  if (same) return;
  it->second = std::move(value);
  dirty_ = true;
}

// The map is ordered, so equal entries give equal text. An empty store gives the header followed
// by "end<TAB>0".
std::string PreferenceStore::Serialize() const {
  std::string out;
  out += kHeader;
  out += '\n';
  for (const auto& entry : entries_) {
    const std::string& key = entry.first;
    const auto& value = entry.second;
    std::visit(
        [&out, &key](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::int32_t>) {
            out += "i\t";
            AppendEscaped(out, key);
            out += '\t';
            AppendNumber(out, v);
          } else if constexpr (std::is_same_v<V, float>) {
            // The tag keeps the type: the float 1 is written as "1", which would otherwise read
            // back as an int.
            out += "f\t";
            AppendEscaped(out, key);
            out += '\t';
            AppendNumber(out, v);
          } else {
            out += "s\t";
            AppendEscaped(out, key);
            out += '\t';
            AppendEscaped(out, v);
          }
        },
        value);
    out += '\n';
  }
  out += kEnd;
  out += '\t';
  // Parse compares this count with the entries it has read.
  AppendNumber(out, entries_.size());
  out += '\n';
  return out;
}

// Writes even when nothing is dirty; FlushIfDirty is the one that skips.
bool PreferenceStore::Flush() {
  std::error_code ec;
  // `ec` is not looked at: if the folder is still missing, creating the temporary file fails and
  // reports it.
  if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::string error;
  if (!WriteFileAtomically(file_, Serialize(), &error)) {
    // Logged once per run of failures, not every frame.
    if (!lastFlushFailed_) LogError("prefs: cannot save preferences: " + error);
    lastFlushFailed_ = true;
    // Keeps FlushIfDirty retrying, even when this Flush was called on a clean store.
    dirty_ = true;
    return false;
  }
  if (lastFlushFailed_) LogInfo("prefs: preferences saved again to " + file_.string());
  lastFlushFailed_ = false;
  dirty_ = false;
  return true;
}

bool PreferenceStore::FlushIfDirty() { return dirty_ ? Flush() : true; }

// The reference is valid only until SetShared replaces the store, so do not hold on to it.
PreferenceStore& PreferenceStore::Shared() {
  auto& slot = SharedSlot();
  if (!slot) slot = std::make_unique<PreferenceStore>(Directories::PersistentData() / kFileName);
  return *slot;
}

void PreferenceStore::SetShared(std::unique_ptr<PreferenceStore> store) {
  // The new store is in place before the old one is flushed. The flush is needed because
  // destroying a store does not save it. Passing null empties the slot, and the next Shared()
  // reads the file afresh.
  auto old = std::exchange(SharedSlot(), std::move(store));
  if (old) old->FlushIfDirty();
}

bool PreferenceStore::HasShared() { return SharedSlot() != nullptr; }

void PreferenceStore::FlushSharedIfDirty() {
  // Looks at the slot directly, because Shared() would open a store just to find nothing to save.
  if (auto& slot = SharedSlot()) slot->FlushIfDirty();
}

}  // namespace eng
