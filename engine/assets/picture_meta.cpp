/*
 * Turns a JSON object of picture settings into optional values and copies those present onto a
 * picture. One unknown key or misshapen value rejects the whole object; an empty object is
 * accepted and changes nothing.
 */
#include "engine/assets/picture_meta.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/json_number.h"

namespace eng {

std::optional<PictureMeta> PictureMeta::Parse(const nlohmann::json& meta) {
  if (!meta.is_object()) return std::nullopt;
  PictureMeta out;
  for (const auto& [key, value] : meta.items()) {
    if (key == "pivot") {
      if (!value.is_array() || value.size() != 2) return std::nullopt;
      for (const auto& v : value) {
        if (!IsBoundedNumber(v)) return std::nullopt;
      }
      out.pivotX = value[0].get<float>();
      out.pivotY = value[1].get<float>();
    } else if (key == "border") {
      if (!value.is_array() || value.size() != 4) return std::nullopt;
      for (const auto& v : value) {
        // The type test comes first because get() throws on a non-number. The upper bound keeps
        // the later get<int>() in range, and 2.0 is refused since JSON reads it as a float.
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1'000'000) return std::nullopt;
      }
      out.border = Picture::Border{value[0].get<int>(), value[1].get<int>(), value[2].get<int>(), value[3].get<int>()};
    } else {
      return std::nullopt;
    }
  }
  return out;
}

void PictureMeta::ApplyTo(Picture& picture) const {
  if (pivotX) picture.pivotX = *pivotX;
  if (pivotY) picture.pivotY = *pivotY;
  if (border) picture.border = *border;
}

}  // namespace eng
