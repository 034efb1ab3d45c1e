/*
 * Draws a look one category at a time from the offered rows, and checks finished looks by the same
 * rule. Both paths keep an Outfit, which records the sub-slots and layers taken so far, the body's
 * included; Draw asks it what still fits, picks at random and records the pick at once. The order
 * of draws matters: an early item can block a later category, which is then left out without an
 * error. Moving a random call also changes what a given seed produces.
 */
#include "game/dress/random_look.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/time/random.h"
#include "game/data/common_data.h"

namespace orl {

namespace {

constexpr int kHairColorType = 0;

using Rows = std::vector<const DressJsonObject*>;

// What the look holds so far: the sub-slots and layers already taken.
class Outfit {
 public:
  // A null body takes nothing, so the look is then limited by its items alone.
  explicit Outfit(const DressJsonObject* body) {
    if (body) Take(*body);
  }
  // One clash is enough to refuse a row: with sub-slot 3 and layer 7 taken, a row of sub-slot 4
  // and layer 7 does not fit.
  bool Fits(const DressJsonObject& row) const { return !slots_.count(row.SmallEquipType) && !layers_.count(row.layerIndex01); }
  void Take(const DressJsonObject& row) {
    slots_.insert(row.SmallEquipType);
    layers_.insert(row.layerIndex01);
  }

 private:
  std::set<int16_t> slots_;
  std::set<int16_t> layers_;
};

class Draw {
 public:
  Draw(const Rows& offered, Outfit& outfit, DressLook& look) : offered_(offered), outfit_(outfit), look_(look) {}

  // One item of `category` that fits, when there is one; false when none was drawn.
  bool One(BigEquipType category) {
    fitting_.clear();
    for (const DressJsonObject* row : offered_)
      if (row->BigEquipTypeID == category && outfit_.Fits(*row)) fitting_.push_back(row);
    if (fitting_.empty()) return false;
    // The index relies on Range leaving out its upper bound: three fitting rows need 0, 1 or 2. An
    // empty list has already returned, so there is always a row to pick.
    const DressJsonObject& row = *fitting_[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(fitting_.size())))];
    outfit_.Take(row);
    look_.items.push_back(row.ID);
    return true;
  }
  bool Offers(BigEquipType category) const {
    return std::any_of(offered_.begin(), offered_.end(),
                       [&](const DressJsonObject* row) { return row->BigEquipTypeID == category && outfit_.Fits(*row); });
  }

 private:
  const Rows& offered_;
  Outfit& outfit_;
  DressLook& look_;
  Rows fitting_;
};

}  // namespace

DressLook RandomLook(int32_t body, const Rows& offered, const std::vector<std::string>& hairColors) {
  auto& table = CommonData::Instance().DressTableData;
  DressLook look;
  look.body = body;
  Outfit outfit(table.contains(body) ? &table[body] : nullptr);
  Draw draw(offered, outfit, look);

  for (BigEquipType face : {BigEquipType::Eye, BigEquipType::Brow, BigEquipType::Mouth}) draw.One(face);
  draw.One(BigEquipType::FrontHair);
  draw.One(BigEquipType::BackHair);
  // A dress, or a top with a bottom: a coin when both are there to draw.
  const bool dresses = draw.Offers(BigEquipType::Dress);
  const bool separates = draw.Offers(BigEquipType::Waistcoat) &&
                         (draw.Offers(BigEquipType::Trosers) || draw.Offers(BigEquipType::Skirt));
  // The coin is tossed only when both choices exist, so the offered items decide how many random
  // numbers are used.
  const bool dress = dresses && (!separates || eng::Random::Range(0, 2) == 0);
  if (dress) {
    draw.One(BigEquipType::Dress);
  } else if (separates) {
    draw.One(BigEquipType::Waistcoat);
    // The bottoms are asked for again because the top just drawn may have taken the sub-slot or
    // layer of one kind.
    const bool skirt = draw.Offers(BigEquipType::Skirt) &&
                       (!draw.Offers(BigEquipType::Trosers) || eng::Random::Range(0, 2) == 0);
    draw.One(skirt ? BigEquipType::Skirt : BigEquipType::Trosers);
  }
  draw.One(BigEquipType::Shoes);
  constexpr std::array kAccessories = {BigEquipType::Sock,     BigEquipType::Coat,      BigEquipType::Neck,
                                       BigEquipType::HeadDress, BigEquipType::FaceDress, BigEquipType::Package,
                                       BigEquipType::Wing};
  // Each category has its own toss: 0 to 29 out of 0 to 99 passes, so a look may get several
  // accessories or none. Earlier categories in the list have first claim on a shared layer.
  for (BigEquipType accessory : kAccessories)
    if (eng::Random::Range(0, 100) < kAccessoryChance) draw.One(accessory);

  // Sorting by id makes the list independent of the order of the draws.
  std::sort(look.items.begin(), look.items.end());
  if (!hairColors.empty())
    look.hairColor = hairColors[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(hairColors.size())))];
  return look;
}

std::vector<std::string> HairSwatches() {
  std::vector<std::string> swatches;
  for (const auto& [id, row] : CommonData::Instance().BodyColor)
    if (row.type == kHairColorType) swatches.push_back(row.colorLabel);
  return swatches;
}

bool FitsTogether(const DressLook& look) {
  auto& table = CommonData::Instance().DressTableData;
  if (!table.contains(look.body)) return false;
  Outfit outfit(&table[look.body]);
  // A repeated id fails as well, since its first copy has already taken the sub-slot and layer.
  for (int32_t id : look.items) {
    if (!table.contains(id) || !outfit.Fits(table[id])) return false;
    outfit.Take(table[id]);
  }
  return true;
}

}  // namespace orl
