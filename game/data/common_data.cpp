/*
 * Loads the configuration tables, lets the player's progress derive owned suits from them, and
 * parses global parameters into integers. Init has to run before the tables are used. Both
 * parameter readers go through ParseDecimal and report bad text as a ContentError that names the
 * table and the key.
 */
#include "game/data/common_data.h"

#include <charconv>
#include <optional>

#include "game/base/content_error.h"
#include "game/data/table_manager.h"

namespace orl {

CommonData::CommonData() = default;

::orl::GameData& CommonData::GameData() {
  // The registry owns this object, so a reference to it must not be kept beyond the registry's
  // life.
  if (!gameData_) gameData_ = std::make_unique<::orl::GameData>();
  return *gameData_;
}

void CommonData::Init() {
  TableManager& tables = TableManager::Instance();
  tables.LoadTable("Table/deploy_dressup", DressTableData);
  tables.LoadTable("Table/global", GlobalTable);
  tables.LoadTable("Table/filepath", DressPath);
  tables.LoadTable("Table/roomfilepath", RoomPath);
  tables.LoadTable("Table/total_color", BodyColor);
  tables.LoadTable("Table/deploy_shopsuit", SuitTable);
  tables.LoadTable("Table/deploy_book", BookTable);
  tables.LoadTable("Table/default_language", LanguageTable);

  // Every suit of the suit table is owned from the first start, except the rating
  // reward ("Raterewards"), which is earned; the progress reads them from the registry
  // of the moment, so a replaced registry is seen too.
  ::orl::GameData::SetSuitOwnershipSource([] {
    const CommonData& data = CommonData::Instance();
    // Without the parameter the optional stays empty and equals no id, so no suit is left out. A
    // malformed value throws when ownership is read, not during Init.
    const std::optional<int> reward =
        data.GlobalTable.contains(std::string(kRateReward)) ? std::optional<int>(data.GlobalInt(kRateReward)) : std::nullopt;
    std::vector<SuitOwnershipRow> rows;
    rows.reserve(data.SuitTable.size());
    for (const auto& [id, suit] : data.SuitTable) {
      if (id == reward) continue;
      // Suits and books are joined by id, so each suit listed here needs a book row of the same
      // id.
      rows.push_back(SuitOwnershipRow{id, data.BookTable.at(id).isSuit});
    }
    return rows;
  });

  if (InitQuizPool) InitQuizPool();
}

namespace {

// A decimal integer with optional sign and surrounding blanks, as the tables write them.
std::optional<int> ParseDecimal(std::string_view digits) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!digits.empty() && blank(digits.front())) digits.remove_prefix(1);
  while (!digits.empty() && blank(digits.back())) digits.remove_suffix(1);
  // from_chars accepts "-" but not "+", so a plus is removed first. In "+-7" it is kept, which
  // makes the parse fail instead of giving -7.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check rejects trailing characters, as in "12a"; a number outside the int range is
  // reported through `error`.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

int CommonData::GlobalInt(std::string_view key) const {
  const std::string& text = GlobalTable.at(std::string(key)).param1;
  const std::optional<int> value = ParseDecimal(text);
  if (!value) {
    throw ContentError(GlobalTable.Source(),
                       "parameter \"" + std::string(key) + "\" is not a decimal integer: \"" + text + "\"");
  }
  return *value;
}

std::vector<int> CommonData::GlobalIntList(std::string_view key) const {
  const std::string& text = GlobalTable.at(std::string(key)).param1;
  std::vector<int> values;
  std::string_view rest = text;
  while (true) {
    // "5#7#10" yields 5, then 7, then 10, where no mark is left and the loop ends after the push.
    // An empty piece, as in "5##7" or an empty text, throws, so the returned list has at least one
    // value.
    const std::size_t mark = rest.find('#');
    const std::optional<int> value = ParseDecimal(rest.substr(0, mark));
    if (!value) {
      throw ContentError(GlobalTable.Source(), "parameter \"" + std::string(key) +
                                                   "\" is not a \"#\"-separated list of decimal integers: \"" +
                                                   text + "\"");
    }
    values.push_back(*value);
    if (mark == std::string_view::npos) break;
    rest.remove_prefix(mark + 1);
  }
  return values;
}

}  // namespace orl
