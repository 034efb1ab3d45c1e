#pragma once
// Look codes: a doll's look (body, items, hair colour) as a short text to
// share in a chat. "OL", a version symbol, then the look in base-32 digits
// (0-9 and capitals without I, L, O, U) ending in a 16-bit checksum, so a code
// has no spaces or punctuation for a messenger to alter. Reading forgives what
// people and messengers do to a code: letter case, spaces, line breaks and
// hyphens, and O, I or L typed for 0 and 1.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/dress/dress_look.h"

namespace orl {

inline constexpr int kLookCodeVersion = 1;

std::string WriteLookCode(const DressLook& look);

enum class LookCodeProblem {
  None,
  NotACode,  // text that does not start as a look code does
  Damaged,  // not a code, cut short, mistyped: the checksum or the layout does not hold
  Newer,    // written by a newer version of the game
};

struct LookCodeReading {
  LookCodeProblem problem = LookCodeProblem::Damaged;
  DressLook look;  // only with LookCodeProblem::None
};

LookCodeReading ReadLookCode(std::string_view text);

}  // namespace orl
