// Random looks on the shipped dress table: complete and within the outfit
// rules for many seeds, the same for the same seed, and drawn only from the
// items offered.
#include "game/dress/random_look.h"

#include <algorithm>
#include <map>

#include "engine/time/random.h"
#include "tests/game/logic/dress_world.h"

namespace orl::testing {
namespace {

using Rows = std::vector<const DressJsonObject*>;

class RandomLooks : public DressWorld {
 protected:
  // Every row but the take-off rows (n = 0), as a player owning everything has them.
  static Rows Everything() {
    Rows rows;
    for (const auto& [id, row] : CommonData::Instance().DressTableData)
      if (id % 1000 != 0 && row.BigEquipTypeID != BigEquipType::Body) rows.push_back(&row);
    return rows;
  }
  static std::map<BigEquipType, int> Count(const DressLook& look) {
    std::map<BigEquipType, int> count;
    for (int32_t id : look.items) ++count[CommonData::Instance().DressTableData[id].BigEquipTypeID];
    return count;
  }
};

TEST_F(RandomLooks, AreCompleteAndFollowTheOutfitRulesForManySeeds) {
  const Rows offered = Everything();
  const auto swatches = HairSwatches();
  ASSERT_EQ(swatches.size(), 14u);
  int dresses = 0, skirts = 0, trousers = 0, accessories = 0;
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    SCOPED_TRACE(seed);
    eng::Random::Seed(seed);
    const DressLook look = RandomLook(1003, offered, swatches);
    ASSERT_EQ(look.body, 1003);
    ASSERT_TRUE(FitsTogether(look));
    ASSERT_TRUE(std::is_sorted(look.items.begin(), look.items.end()));
    auto count = Count(look);
    for (BigEquipType must : {BigEquipType::Eye, BigEquipType::Brow, BigEquipType::Mouth, BigEquipType::FrontHair,
                              BigEquipType::BackHair, BigEquipType::Shoes})
      ASSERT_EQ(count[must], 1) << static_cast<int>(must);
    const int bottoms = count[BigEquipType::Skirt] + count[BigEquipType::Trosers];
    if (count[BigEquipType::Dress]) {
      ASSERT_EQ(count[BigEquipType::Waistcoat] + bottoms, 0) << "a dress alone";
    } else {
      ASSERT_EQ(count[BigEquipType::Waistcoat], 1);
      ASSERT_EQ(bottoms, 1);
    }
    ASSERT_NE(std::find(swatches.begin(), swatches.end(), look.hairColor), swatches.end());
    dresses += count[BigEquipType::Dress];
    skirts += count[BigEquipType::Skirt];
    trousers += count[BigEquipType::Trosers];
    accessories += static_cast<int>(look.items.size()) - 8 + count[BigEquipType::Dress];
  }
  // Both kinds of outfit and accessories turn up, in rough proportion.
  EXPECT_GT(dresses, 400);
  EXPECT_GT(skirts, 150);
  EXPECT_GT(trousers, 150);
  EXPECT_GT(accessories, 1000);
}

TEST_F(RandomLooks, ASeedDrawsTheSameLookAgain) {
  const Rows offered = Everything();
  eng::Random::Seed(7);
  const DressLook first = RandomLook(1001, offered, HairSwatches());
  const DressLook second = RandomLook(1001, offered, HairSwatches());
  eng::Random::Seed(7);
  EXPECT_EQ(RandomLook(1001, offered, HairSwatches()), first);
  EXPECT_NE(first, second);
}

TEST_F(RandomLooks, DrawOnlyWhatIsOfferedAndNothingThatClashesWithTheBody) {
  // A wing in the body's sub-slot would take the body off: never drawn.
  AddRow(Row(17100, BigEquipType::Wing, 1, 5));
  auto& table = CommonData::Instance().DressTableData;
  const Rows offered = {&table[4001], &table[5001], &table[11001], &table[11002], &table[7001], &table[17100]};
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    eng::Random::Seed(seed);
    const DressLook look = RandomLook(1001, offered, {});
    for (int32_t id : look.items)
      ASSERT_NE(std::find_if(offered.begin(), offered.end(), [id](auto* row) { return row->ID == id; }), offered.end());
    ASSERT_FALSE(std::binary_search(look.items.begin(), look.items.end(), 17100));
    // No bottom is offered, so the outfit is always a dress; no hair colours, no tint.
    auto count = Count(look);
    ASSERT_EQ(count[BigEquipType::Dress], 1);
    ASSERT_EQ(count[BigEquipType::Waistcoat], 0);
    ASSERT_EQ(look.hairColor, std::nullopt);
  }
}

}  // namespace
}  // namespace orl::testing
