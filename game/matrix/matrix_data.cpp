/*
 * Reads the module's three tables and answers lookups in them. A promotion row points to its store
 * link and its description by id, and these are joined only when asked for, so the tables may be
 * read in any order, but Init must have run before the lookups find anything.
 */
#include "game/matrix/matrix_data.h"

#include "engine/host/open_url.h"
#include "game/base/content_error.h"
#include "game/data/table_manager.h"
#include "game/matrix/const_center.h"
#include "game/matrix/matrix_assets.h"

namespace Dress_Matrix {

namespace {

// The visitor gets each row as a non-const reference, so it can move the strings out instead of
// copying them.
template <class R, class Visit>
void ForEachRow(const std::string& resource, Visit visit) {
  for (auto& [line, row] : orl::TableManager::Instance().LoadRecords<R>(resource)) visit(row);
}

}  // namespace

std::string DataManager::StoreLink(const ItemData& row) const {
  auto it = _DicLink.find(row.id_Google);
  return it == _DicLink.end() ? std::string() : it->second;
}

std::vector<ItemData> DataManager::ShownRows(GameName game) const {
  std::vector<ItemData> shown;
  auto rows = _DicItemData.find(std::string(orl::GameKey(game)));
  if (rows == _DicItemData.end()) return shown;
  // Rows are copied out, so a caller's list outlives the clearing of _DicItemData.
  for (const ItemData& row : rows->second)
    if (row.app_Google && eng::IsOpenableUrl(StoreLink(row))) shown.push_back(row);
  return shown;
}

const std::string& DataManager::Text(int32_t id) const {
  auto it = _DicLanguage.find(id);
  if (it == _DicLanguage.end())
    throw orl::ContentError(AssetManager::Instance().Language(), "no text " + std::to_string(id));
  return it->second;
}

void JsonManager::Init() {
  auto& data = DataManager::Instance();
  ForEachRow<MutiLanguage>(AssetManager::Instance().Language(),
                           [&](MutiLanguage& row) { data._DicLanguage.try_emplace(row.ID, std::move(row.text)); });
  ForEachRow<ItemData>(ConstCenter::Path_AD, [&](ItemData& row) {
    // The key is copied before the row is moved away; main_Game may be empty after the move.
    const std::string key = row.main_Game;
    data._DicItemData[key].push_back(std::move(row));
  });
  ForEachRow<LinkID>(ConstCenter::Path_Link,
                     [&](LinkID& row) { data._DicLink.try_emplace(row.linkId, std::move(row.rotate_Link)); });
}

}  // namespace Dress_Matrix
