#pragma once
// The catalogue thumbnail of a dress item, as its item button shows it.
#include <cstdint>

namespace eng {
class Image;
}

namespace orl {

// Shows the thumbnail of item `itemId` (its category's thumbnail archive,
// named by the decimal id) on `image` at its natural size; a missing
// thumbnail leaves the image empty.
void ShowItemThumbnail(eng::Image& image, int32_t itemId);

}  // namespace orl
