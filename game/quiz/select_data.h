#pragma once
// The outfit quiz's data: per category the ids a wrong choice is drawn from,
// the three choices of each question, the model's outfit and the answers, and
// the quiz level with its rewarded-video flag in the preferences.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "game/base/singleton.h"
#include "game/data/shared_types.h"

namespace orl {

class SelectData : public SingleTon<SelectData> {
 public:
  // Built from the tables of the scene's registry, so it goes with it.
  static constexpr SingletonLife kLife = SingletonLife::Scene;

  // Category -> the ids a wrong choice can be drawn from.
  std::map<BigEquipType, std::vector<int32_t>> pools;
  // Indexed by category value: the first row of that category was seen (and skipped).
  std::array<bool, kBigEquipTypeCount + 1> typeCleanFirst{};
  // Category of the piece asked last.
  BigEquipType selectType = BigEquipType::Body;
  // The model's outfit, one question per entry (the quiz panel sets it).
  std::vector<int32_t> SuitIdArr = std::vector<int32_t>(7, 0);
  // Per question: the player chose the right item.
  std::vector<bool> selectResultBool;

  // The quiz level, stored under "SelectLevel" (default 0).
  int32_t LevelId() const;

  // Builds the pools from the dress table, in table order; the first row of
  // each category (its take-off button) never enters a pool. Starts afresh,
  // so building again gives the same pools.
  void InitPool();
  // The three choices for the piece `answer`: the answer and two distinct
  // other ids of its category, in random order. A ContentError, with the pool
  // untouched, when the category has fewer than two ids besides the answer.
  std::array<int32_t, 3> GetRandomDressId(int32_t answer);
  // The current level's rewarded video has been watched:
  // "SelectLevelAdsLevel_<LevelId>" = 1.
  void SetLevelAdsCount();

  // How many questions were answered right.
  int RightCount() const;
};

}  // namespace orl
