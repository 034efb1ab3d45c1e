#pragma once
// The saved dolls on disk: one file "BodyDir/BodySave_<n>.data" per doll. A doll
// is its file: the number in the file's name is the doll's number, whatever its
// record says, so reading, renaming and deleting always act on the file that was
// listed. Only files named exactly so are dolls (never the temporary files a
// killed save leaves; those are cleared at start).
//
// A new doll's number is above the "BodySaveSum" counter and above every doll
// file in the folder, so a counter that fell behind (a lost preference file, a
// kill before it was written) never makes a new doll overwrite a saved one; and
// the counter reaches the disk before the doll's file does.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/local_data.h"
#include "game/data/records.h"
#include "game/data/table_map.h"

namespace orl {

// Leaves in `items` (worn item ids in layer order) what a doll can wear: items
// of the catalogue, the first of each sub-slot; the number of ids dropped. Every
// doll read from its file goes through it, so no record, however long, builds
// more layers than the catalogue has sub-slots.
std::size_t KeepOneItemPerSubSlot(std::vector<std::int32_t>& items, const TableMap<int, DressJsonObject>& catalogue);

// The doll number that file name `name` carries ("BodySave_12.data" -> 12), or
// none for any other name (temporary files, set-aside copies, numbers outside 1
// to 2147483647 or not written the canonical way).
std::optional<std::int32_t> DollNumberOfFile(std::string_view name);

// "BodySave_<number>.data".
std::string DollFileName(std::int32_t number);

// Every readable doll, newest (highest number) first, each with SaveNameID set
// to its file's number. Creates "BodyDir" when missing; a damaged doll file is
// logged and kept aside (LocalDataManager).
std::vector<LocalRoleData> ReadSavedDolls();

// Doll `number`'s record with SaveNameID set to `number`, or none.
std::optional<LocalRoleData> ReadSavedDoll(std::int32_t number);

// Writes `record` to the file of its SaveNameID (replacing it); false on failure (logged).
bool WriteSavedDoll(const LocalRoleData& record);

// Deletes doll `number`'s file; a file already gone is no error.
void DeleteSavedDoll(std::int32_t number);

// The highest doll number among the names in "BodyDir" (files or anything else
// standing in a doll file's place); 0 when there are none.
std::int32_t HighestDollFileNumber();

enum class NewDollNumber { Reserved, NoNumberLeft, CounterNotSaved };

struct ReservedDollNumber {
  NewDollNumber result = NewDollNumber::Reserved;
  std::int32_t number = 0;  // set when Reserved
};

// Takes the number of a new doll: one above the counter and every doll file,
// stored in the counter and flushed to disk before it is returned. NoNumberLeft
// past 2147483647 (nothing changes); CounterNotSaved when the preferences cannot
// be written (the doll must then not be saved either).
ReservedDollNumber ReserveNewDollNumber();

// Removes the temporary files of doll and room saves that a killed save left
// behind. Run at start.
void ClearLeftoverSaveFiles();

}  // namespace orl
