#include "engine/render/draw_list.h"

#include <algorithm>

namespace eng {

bool DrawCommand::operator==(const DrawCommand& o) const {
  return source == o.source && pictureVersion == o.pictureVersion && tint == o.tint && clip == o.clip &&
         std::equal(std::begin(p), std::end(p), std::begin(o.p)) &&
         std::equal(std::begin(uv), std::end(uv), std::begin(o.uv));
}

bool DrawList::IsPrefixOf(const DrawList& longer) const {
  return base == longer.base && commands.size() <= longer.commands.size() &&
         std::equal(commands.begin(), commands.end(), longer.commands.begin());
}

}  // namespace eng
