// libFuzzer target: arbitrary bytes read as table resources of several record types.
// Only ContentError may come out of the reader; anything else (another exception, a
// crash, a sanitizer report) is a fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/content_error.h"
#include "game/data/language_manager.h"
#include "game/data/records.h"
#include "game/data/table_manager.h"
#include "game/data/table_map.h"

namespace {

template <class Container>
void Load(std::string_view text) {
  Container into;
  try {
    orl::TableManager::ParseTable("Table/fuzz", text, into);
  } catch (const orl::ContentError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Load<orl::TableMap<int, orl::DressJsonObject>>(text);
  Load<orl::TableMap<std::string, orl::GlobalJsonObject>>(text);
  Load<orl::TableMap<int, orl::PlotLevelData>>(text);
  Load<orl::TableMap<int, orl::LanguageJsonObject>>(text);
  Load<std::vector<orl::DiceMapJsonObject>>(text);
  Load<std::vector<orl::ContactData>>(text);

  // The same bytes as a text pattern with two values.
  const std::vector<std::string> values = {"7", "x"};
  try {
    (void)orl::FormatText(text, values);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
