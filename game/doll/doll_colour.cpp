/*
 * Turns a bare RRGGBB label into a colour, white when parsing fails.
 */
#include "game/doll/doll_colour.h"

#include <string>

namespace orl {

eng::Color ColorFromLabel(std::string_view digits) {
  std::string html = "#";
  html += digits;
  return eng::Color::FromHtml(html).value_or(eng::Color::White());
}

}  // namespace orl
