#pragma once
// Colour labels of the tables and save files: six hexadecimal digits RRGGBB
// without "#".
#include <string_view>

#include "engine/scene/math.h"

namespace orl {

// "#" + digits parsed as an HTML colour; a failed parse (no digits, bad
// digits) leaves the picture untinted.
eng::Color ColorFromLabel(std::string_view digits);

}  // namespace orl
