#pragma once
// A random complete look: the body kept; a face (eyes, brows, mouth), front
// and back hair, either a top with a bottom or a dress, shoes, and now and
// then an accessory; the hair in one of the swatch colours. Drawn from the
// game's one random source (eng::Random), so a seed gives the same looks, and
// only from the items offered. An item never shares a sub-slot or a layer with
// another of the look, so the outfit rules would keep every one of them.
#include <string>
#include <vector>

#include "game/data/records.h"
#include "game/dress/dress_look.h"

namespace orl {

// Out of a hundred: how often each accessory category is drawn.
inline constexpr int kAccessoryChance = 30;

// `offered`: the items that may be drawn (the body's category is ignored);
// `hairColors`: the swatch digits, one drawn when there are any.
DressLook RandomLook(int32_t body, const std::vector<const DressJsonObject*>& offered,
                     const std::vector<std::string>& hairColors);

// The swatch digits of the colour table (its hair colours, in table order).
std::vector<std::string> HairSwatches();

// No two items of `look` (the body included) share a sub-slot or a layer, and
// every id is a row of the dress table.
bool FitsTogether(const DressLook& look);

}  // namespace orl
