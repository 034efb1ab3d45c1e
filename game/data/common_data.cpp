#include "game/data/common_data.h"

#include <charconv>

#include "game/data/content_error.h"
#include "game/data/table_manager.h"

namespace orl {

CommonData::CommonData() = default;

::orl::GameData& CommonData::GameData() {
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

  // Every suit of the suit table is owned from the first start; the progress reads them
  // from the registry of the moment, so a replaced registry is seen too.
  ::orl::GameData::SetSuitOwnershipSource([] {
    const CommonData& data = CommonData::Instance();
    std::vector<SuitOwnershipRow> rows;
    rows.reserve(data.SuitTable.size());
    for (const auto& [id, suit] : data.SuitTable) {
      rows.push_back(SuitOwnershipRow{id, data.BookTable.at(id).isSuit});
    }
    return rows;
  });

  if (InitQuizPool) InitQuizPool();
}

int CommonData::GlobalInt(std::string_view key) const {
  const std::string& text = GlobalTable.at(std::string(key)).param1;
  std::string_view digits = text;
  while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) digits.remove_prefix(1);
  while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t' || digits.back() == '\r')) {
    digits.remove_suffix(1);
  }
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
    throw ContentError(GlobalTable.Source(),
                       "parameter \"" + std::string(key) + "\" is not a decimal integer: \"" + text + "\"");
  }
  return value;
}

}  // namespace orl
