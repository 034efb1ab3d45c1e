/*
 * Draws the quiz's choices and keeps its score. InitPool sorts the dress table's ids by category,
 * GetRandomDressId takes two wrong ids from the pool of the answer's category, and RightCount
 * counts the true entries of selectResultBool. The pools must be built before the first draw,
 * since an empty pool makes the draw throw.
 */
#include "game/quiz/select_data.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/time/random.h"
#include "game/base/content_error.h"
#include "game/data/common_data.h"
#include "game/data/prefs_data.h"

namespace orl {

namespace {

constexpr const char* kLevelKey = "SelectLevel";
constexpr const char* kLevelAdsKey = "SelectLevelAdsLevel_";

void EraseFirst(std::vector<int32_t>& ids, int32_t id) {
  if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) ids.erase(it);
}

}  // namespace

int32_t SelectData::LevelId() const { return PrefsData::Instance().GetInt(kLevelKey, 0); }

void SelectData::SetLevelAdsCount() { PrefsData::Instance().SetInt(kLevelAdsKey + std::to_string(LevelId()), 1); }

void SelectData::InitPool() {
  pools.clear();
  typeCleanFirst.fill(false);
  for (const auto& [id, row] : CommonData::Instance().DressTableData) {
    const auto category = row.BigEquipTypeID;
    const int index = static_cast<int>(category);
    // Checked before the value indexes typeCleanFirst, whose slot 0 stays unused.
    if (index < 1 || index > kBigEquipTypeCount)
      throw ContentError("Table/deploy_dressup", "item " + std::to_string(id) + " has no category");
    // With rows 10, 11 and 12 in one category, 10 only sets the flag, 11 creates the pool and 12
    // is appended to it.
    if (auto pool = pools.find(category); pool != pools.end()) {
      pool->second.push_back(id);
    } else if (typeCleanFirst[index]) {
      pools[category] = {id};
    } else {
      typeCleanFirst[index] = true;
    }
  }
}

std::array<int32_t, 3> SelectData::GetRandomDressId(int32_t answer) {
  std::array<int32_t, 3> r{0, 0, answer};
  selectType = CommonData::Instance().DressTableData[answer].BigEquipTypeID;
  std::vector<int32_t>& pool = pools[selectType];
  // The answer itself may be absent from the pool, so the other ids are counted instead of taking
  // size() - 1.
  const auto others = std::count_if(pool.begin(), pool.end(), [answer](int32_t id) { return id != answer; });
  if (others < 2)
    throw ContentError("Table/deploy_dressup", "the quiz needs two other items in the category of " +
                                                   std::to_string(answer));
  EraseFirst(pool, answer);
  // Each drawn id leaves the pool before the next draw, which keeps the two wrong choices
  // different.
  for (int i = 0; i < 2; ++i) {
    const int k = eng::Random::Range(0, static_cast<int>(pool.size()));
    r[i] = pool[k];
    pool.erase(pool.begin() + k);
  }
  // All three go back in, so later questions of this category can draw them.
  pool.push_back(answer);
  pool.push_back(r[0]);
  pool.push_back(r[1]);
  for (int i = 0; i < 3; ++i) std::swap(r[i], r[eng::Random::Range(0, 3)]);
  return r;
}

int SelectData::RightCount() const {
  return static_cast<int>(std::count(selectResultBool.begin(), selectResultBool.end(), true));
}

}  // namespace orl
