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
  if (type != Type::Simple || !preserveAspect || !sprite || !sprite->valid() || sprite->height() == 0 ||
      r.height <= 0)
    return r;
  const float pictureAspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
  const float rectAspect = r.width / r.height;
  Rect out = r;
  if (pictureAspect > rectAspect) {
    out.height = r.width / pictureAspect;
    out.y = r.y + (r.height - out.height) * node().rect().pivot().y;
  } else {
    out.width = r.height * pictureAspect;
    out.x = r.x + (r.width - out.width) * node().rect().pivot().x;
  }
  return out;
}

}  // namespace eng
