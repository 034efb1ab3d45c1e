#pragma once
// Pivot and nine-slice border of a picture, as stored beside single pictures
// ("<path>.png.json") and in archive manifests: {"pivot": [x, y], "border": [l, b, r, t]}.
#include <nlohmann/json_fwd.hpp>

#include <optional>

#include "engine/assets/picture.h"

namespace eng {

struct PictureMeta {
  std::optional<float> pivotX, pivotY;
  std::optional<Picture::Border> border;

  // None when the entry is not an object of those keys in those shapes.
  static std::optional<PictureMeta> Parse(const nlohmann::json& meta);
  void ApplyTo(Picture& picture) const;
};

}  // namespace eng
