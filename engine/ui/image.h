#pragma once
// Shows a picture in the node's rect, tinted by the colour: stretched
// (Simple) or nine-sliced by the picture's borders (Sliced).
#include <memory>

#include "engine/scene/rect_transform.h"
#include "engine/ui/graphic.h"

namespace eng {

class Picture;

class Image : public Graphic {
 public:
  static constexpr uint32_t kKind = kind::kImage;
  Image() { kinds_ |= kKind; }
  enum class Type { Simple, Sliced };

  std::shared_ptr<Picture> sprite;  // null draws a plain rectangle of `color`
  Type type = Type::Simple;
  bool preserveAspect = false;  // Simple: fit the picture inside the rect, placed by the pivot
  // Simple: fill the whole rect at the picture's own aspect, cropping what
  // overflows, the crop placed by the pivot (a background covering a window of
  // any shape). Wins over preserveAspect.
  bool cover = false;
  bool fillCenter = true;       // Sliced: draw the middle patch

  // Resizes the rect to the picture's size in pixels (one pixel per layout unit).
  void SetNativeSize();

  // Simple with preserveAspect: the part of the rect (local space) the picture
  // covers; otherwise the whole rect.
  Rect DrawRect() const;
  // The part of the picture drawn, in texture coordinates (0..1, v down from
  // the top row): all of it, except under cover.
  Rect PictureRect() const;
};

}  // namespace eng
