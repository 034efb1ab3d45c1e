/*
 * Keeps dolls as numbered files and hands out the numbers. Reading goes from the folder's file
 * names to numbers, and from each number through ReadDollFile, which loads the record, drops items
 * that cannot be worn and corrects its number. A new doll needs ReserveNewDollNumber first, then
 * WriteSavedDoll with that number in SaveNameID. The dress table must be loaded before dolls are
 * read, since items missing from it are dropped.
 */
#include "game/data/saved_dolls.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <set>
#include <system_error>

#include "engine/host/atomic_file.h"
#include "engine/host/preference_store.h"
#include "engine/scene/log.h"
#include "game/data/common_data.h"
#include "game/data/game_data.h"
#include "game/data/local_data_manager.h"

namespace orl {
namespace {

constexpr std::string_view kDollDir = "BodyDir";
constexpr std::string_view kNamePrefix = "BodySave_";
constexpr std::string_view kNameSuffix = ".data";
// Spells out the same folder and name start that RelativeName builds from kDollDir and
// kNamePrefix. Change them together, or dolls are written where reading does not look.
constexpr std::string_view kSavePrefix = "//BodyDir/BodySave_";
constexpr std::string_view kRoomPrefix = "RoomSave_";

std::filesystem::path DollDirectory() { return LocalDataManager::Instance().DataDirectory() / kDollDir; }

std::string RelativeName(std::int32_t number) { return "//" + std::string(kDollDir) + "/" + DollFileName(number); }

enum class Entries { RegularFiles, All };

// The numbers in the doll names of the folder's entries, in no particular order:
// of its regular files (the dolls), or of everything there (a folder or FIFO of
// that name takes the number too: no doll could be saved under it).
std::vector<std::int32_t> DollFileNumbers(Entries which) {
  std::vector<std::int32_t> numbers;
  std::error_code ec;
  std::filesystem::directory_iterator it(DollDirectory(), ec);
  // A missing folder sets ec at once and gives an empty list; an error midway ends the loop with
  // the numbers found so far. The type query has its own error code, so one unreadable entry is
  // skipped without ending the listing.
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (which == Entries::RegularFiles && !it->is_regular_file(typeError)) continue;
    if (auto number = DollNumberOfFile(it->path().filename().string())) numbers.push_back(*number);
  }
  return numbers;
}

// Whether `problem` of the file at `path` has not been reported yet in this run.
bool FirstReport(const std::filesystem::path& path, std::string_view problem) {
  static std::set<std::pair<std::string, std::string>, std::less<>> reported;
  return reported.emplace(path.string(), std::string(problem)).second;
}

// Corrections are made to the returned record and not written back here, so the same file needs
// them again at the next read. That is why the warnings go through FirstReport.
std::optional<LocalRoleData> ReadDollFile(std::int32_t number) {
  auto record = LocalDataManager::Instance().ReadData<LocalRoleData>(RelativeName(number));
  if (!record) return std::nullopt;
  const std::size_t dropped = KeepOneItemPerSubSlot(record->roleData, CommonData::Instance().DressTableData);
  const std::filesystem::path file = DollDirectory() / DollFileName(number);
  if (dropped > 0 && FirstReport(file, "items"))
    eng::LogWarning(DollFileName(number) + ": " + std::to_string(dropped) +
                    " worn items left out (not in the catalogue, or a second item of a sub-slot)");
  if (record->SaveNameID != number) {
    if (FirstReport(file, "number"))
      eng::LogWarning(DollFileName(number) + " holds the record of doll " + std::to_string(record->SaveNameID) +
                      "; it is doll " + std::to_string(number));
    // Saving goes by SaveNameID, so keeping the record's own number would send a later save of
    // this doll to another doll's file.
    record->SaveNameID = number;
  }
  return record;
}

}  // namespace

std::size_t KeepOneItemPerSubSlot(std::vector<std::int32_t>& items, const TableMap<int, DressJsonObject>& catalogue) {
  std::set<std::int16_t> taken;
  const std::size_t before = items.size();
  // An unknown id is dropped before it can claim a sub-slot. With 5 and 7 in one sub-slot and 9
  // not in the catalogue, {5, 9, 7} becomes {5} and the result is 2. The set is captured by
  // reference, so copies of the predicate share it.
  std::erase_if(items, [&](std::int32_t id) {
    auto row = catalogue.find(id);
    return row == catalogue.end() || !taken.insert(row->second.SmallEquipType).second;
  });
  return before - items.size();
}

std::optional<std::int32_t> DollNumberOfFile(std::string_view name) {
  if (!name.starts_with(kNamePrefix) || !name.ends_with(kNameSuffix)) return std::nullopt;
  // The length cannot wrap below zero: the prefix contains no dot, so it cannot overlap the
  // suffix. "BodySave_.data" leaves an empty piece.
  const std::string_view digits = name.substr(kNamePrefix.size(), name.size() - kNamePrefix.size() - kNameSuffix.size());
  // Canonical decimal only: "BodySave_07.data" or "BodySave_+7.data" is not doll 7's file.
  if (digits.empty() || digits.front() == '0') return std::nullopt;
  std::int32_t number = 0;
  // The parse must consume the whole piece: "12x" stops early, 2147483648 is out of range, and
  // "-3" parses but fails the sign test.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || number <= 0) return std::nullopt;
  return number;
}

std::string DollFileName(std::int32_t number) {
  return std::string(kNamePrefix) + std::to_string(number) + std::string(kNameSuffix);
}

std::vector<LocalRoleData> ReadSavedDolls() {
  std::error_code ec;
  std::filesystem::create_directories(DollDirectory(), ec);
  if (ec) eng::LogWarning("cannot create " + DollDirectory().string() + ": " + ec.message());
  std::vector<std::int32_t> numbers = DollFileNumbers(Entries::RegularFiles);
  // Directory order is unspecified, and new dolls get rising numbers, so descending order puts the
  // newest first.
  std::sort(numbers.begin(), numbers.end(), std::greater<>());
  std::vector<LocalRoleData> dolls;
  dolls.reserve(numbers.size());
  // Files that cannot be read are skipped, so the result may be shorter than the list of numbers.
  for (std::int32_t number : numbers)
    if (auto record = ReadDollFile(number)) dolls.push_back(std::move(*record));
  return dolls;
}

std::optional<LocalRoleData> ReadSavedDoll(std::int32_t number) {
  if (number <= 0) return std::nullopt;
  return ReadDollFile(number);
}

bool WriteSavedDoll(const LocalRoleData& record) {
  if (record.SaveNameID <= 0) {
    eng::LogError("Write: no doll has the number " + std::to_string(record.SaveNameID));
    return false;
  }
  return LocalDataManager::Instance().SaveData(record, kSavePrefix);
}

// Does not touch the counter, so deleting the newest doll does not free its number for reuse.
void DeleteSavedDoll(std::int32_t number) {
  if (number <= 0) return;
  const auto path = LocalDataManager::Instance().Resolve(RelativeName(number));
  if (!path) return;
  std::error_code ec;
  std::filesystem::remove(*path, ec);  // already gone: nothing to do
  if (ec) eng::LogWarning("cannot delete " + path->string() + ": " + ec.message());
}

std::int32_t HighestDollFileNumber() {
  const std::vector<std::int32_t> numbers = DollFileNumbers(Entries::All);
  return numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
}

ReservedDollNumber ReserveNewDollNumber() {
  GameData& progress = CommonData::Instance().GameData();
  // The larger of counter and files wins: counter 4 with file 7 gives 8, counter 9 with file 7
  // gives 10. The 0 covers a negative counter, so numbers start at 1.
  const std::int32_t last = std::max({progress.BodySaveSum(), HighestDollFileNumber(), 0});
  // Tested before adding one, because signed overflow is undefined.
  if (last == std::numeric_limits<std::int32_t>::max()) {
    eng::LogWarning("no doll number is left after " + std::to_string(last));
    return {NewDollNumber::NoNumberLeft, 0};
  }
  const std::int32_t number = last + 1;
  progress.SetBodySaveSum(number);
  // The counter first: a kill after the doll's file is renamed into place must
  // not leave the counter behind it.
  if (!eng::PreferenceStore::Shared().Flush()) return {NewDollNumber::CounterNotSaved, 0};
  return {NewDollNumber::Reserved, number};
}

// Doll saves have their own folder, while room saves are looked for in the data folder itself, so
// each folder is cleared with its own name prefix.
void ClearLeftoverSaveFiles() {
  const std::filesystem::path& data = LocalDataManager::Instance().DataDirectory();
  eng::RemoveLeftoverTempFiles(DollDirectory(), kNamePrefix);
  eng::RemoveLeftoverTempFiles(data, kRoomPrefix);
}

}  // namespace orl
