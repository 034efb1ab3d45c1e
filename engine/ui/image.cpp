/*
 * Works out which part of the node's rect an image fills and which part of its picture shows.
 * DrawRect shrinks the rect for preserveAspect and PictureRect crops the picture for cover; cover
 * wins in both, so at most one of them departs from the whole.
 */
#include "engine/ui/image.h"

#include "engine/assets/picture.h"
#include "engine/scene/node.h"

namespace eng {

void Image::SetNativeSize() {
  if (!sprite || !sprite->valid()) return;
  node().rect().SetSize({static_cast<float>(sprite->width()), static_cast<float>(sprite->height())});
}

Rect Image::DrawRect() const {
  const Rect r = node().rect().rect();
  if (type != Type::Simple || !preserveAspect || cover || !sprite || !sprite->valid() || sprite->height() == 0 ||
      r.height <= 0)
    return r;
  const float pictureAspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
  const float rectAspect = r.width / r.height;
  Rect out = r;
  // A 200x100 picture in a 100x100 rect has aspect 2 against 1: the height becomes 50, and pivot y
  // 0.5 leaves 25 on either side.
  if (pictureAspect > rectAspect) {
    out.height = r.width / pictureAspect;
    out.y = r.y + (r.height - out.height) * node().rect().pivot().y;
  } else {
    out.width = r.height * pictureAspect;
    out.x = r.x + (r.width - out.width) * node().rect().pivot().x;
  }
  return out;
}

Rect Image::PictureRect() const {
  const Rect whole{0, 0, 1, 1};
  if (type != Type::Simple || !cover || !sprite || !sprite->valid() || sprite->height() == 0) return whole;
  const Rect r = node().rect().rect();
  if (r.width <= 0 || r.height <= 0) return whole;
  const float pictureAspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
  const float rectAspect = r.width / r.height;
  const Vec2 pivot = node().rect().pivot();
  Rect out = whole;
  if (pictureAspect > rectAspect) {
    out.width = rectAspect / pictureAspect;  // the sides are cut
    out.x = (1 - out.width) * pivot.x;
  } else {
    out.height = pictureAspect / rectAspect;  // the top and bottom are cut
    // v runs down while the pivot runs up, so pivot y 1 gives 0 and keeps the top row.
    out.y = (1 - out.height) * (1 - pivot.y);
  }
  return out;
}

}  // namespace eng
