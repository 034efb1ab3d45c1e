// Feeds arbitrary bytes to the save-file reader as each record type. Whatever it
// reads must write and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/local_data.h"

namespace {

template <typename T>
void Check(std::string_view bytes) {
  auto record = orl::DeserializeLocalData<T>(bytes);
  if (!record) return;
  auto again = orl::DeserializeLocalData<T>(orl::SerializeLocalData(*record));
  if (!again || !(*again == *record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check<orl::LocalRoleData>(bytes);
  Check<orl::LocalRoomData>(bytes);
  Check<orl::LocalRoomDataItem>(bytes);
  return 0;
}
