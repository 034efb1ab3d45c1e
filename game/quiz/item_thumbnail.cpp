/*
 * Reads the item's category from the dress table and takes the sprite named by the id from that
 * category's archive.
 */
#include "game/quiz/item_thumbnail.h"

#include <string>

#include "engine/ui/image.h"
#include "game/core/loader.h"
#include "game/data/common_data.h"

namespace orl {

void ShowItemThumbnail(eng::Image& image, int32_t itemId) {
  auto& data = CommonData::Instance();
  const auto category = data.DressTableData[itemId].BigEquipTypeID;
  const std::string& archive = data.DressPath[static_cast<int>(category)].picName;
  image.sprite = LoaderManager::Instance().loader().GetSpriteFromAB(archive, std::to_string(itemId));
  // Set both ways, because the same image is filled again for each question.
  image.SetEnabled(image.sprite != nullptr);
  if (image.sprite) image.SetNativeSize();
}

}  // namespace orl
