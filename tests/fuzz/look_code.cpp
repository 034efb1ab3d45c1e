// Feeds arbitrary text to the look-code reader. Whatever it reads as a look
// must write a code that reads back to the same look.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/dress/look_code.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const orl::LookCodeReading reading = orl::ReadLookCode(text);
  if (reading.problem != orl::LookCodeProblem::None) return 0;
  const orl::LookCodeReading again = orl::ReadLookCode(orl::WriteLookCode(reading.look));
  if (again.problem != orl::LookCodeProblem::None || !(again.look == reading.look)) std::abort();
  return 0;
}
