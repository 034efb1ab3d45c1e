/*
 * Builds a saved doll as a stack of image layers, one for each id in its record. A layer first
 * gets its own picture; the dress catalogue then decides whether it also gets a line overlay, a
 * hair tint with a highlight, or animation frames. Subclasses switch the animation on or off
 * through Animates().
 */
#include "game/room/room_role.h"

#include <string>

#include "engine/assets/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/core/required.h"
#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/doll/doll_colour.h"
#include "game/doll/layered_doll.h"
#include "game/doll/role_item.h"

namespace orl {

namespace {

constexpr const char* kLayerLayout = "Prefabs/Role/RoomRoleItem";
constexpr const char* kOverlayLayout = "Prefabs/Role/AddImage";

// Puts a copy of the overlay layout under the layer. The result is null when the copy's root
// carries no Image.
eng::Image* AddOverlay(eng::Node& layer) {
  eng::Node* overlay = eng::Layouts::Instantiate(*RequirePrefab(kOverlayLayout), layer);
  return overlay->GetComponent<eng::Image>();
}

}  // namespace

void RoomRoleBase::CreateRole(const LocalRoleData* record) {
  if (!record) return;
  auto& data = CommonData::Instance();
  const auto layerTemplate = RequirePrefab(kLayerLayout);
  const int handSmall = data.GlobalInt("handSmall");
  for (int id : record->RoleDataIDList()) {
    eng::Node* layer = eng::Layouts::Instantiate(*layerTemplate, node());
    // Sibling order is drawing order, so each new layer must go last to lie over the ids before
    // it.
    layer->SetAsLastSibling();
    eng::Image* image = layer->GetComponent<eng::Image>();
    ShowDollPicture(image, std::to_string(id));  // a missing picture leaves the layer empty

    auto row = data.DressTableData.find(id);
    if (row == data.DressTableData.end()) continue;  // not in the catalogue: a plain layer
    const DressJsonObject& item = row->second;
    if (item.SmallEquipType == handSmall) {
      eng::Image* line = AddOverlay(*layer);
      if (line) {
        // A body colour that is not in the table leaves the line in its layout colour.
        auto skin = data.BodyColor.find(record->BodyColor);
        if (skin != data.BodyColor.end()) line->color = ColorFromLabel(skin->second.colorLabel);
      }
      // Overlay pictures are named after the item: id 1203 uses "1203" for the layer and
      // "1203line" here.
      ShowDollPicture(line, std::to_string(id) + "line");
    } else if (item.BigEquipTypeID == BigEquipType::FrontHair || item.BigEquipTypeID == BigEquipType::BackHair) {
      eng::Image* light = AddOverlay(*layer);
      // The tint goes on the layer's own image; the highlight is a separate image and keeps its
      // colours.
      if (image) image->color = ColorFromLabel(record->HairColor.value_or(""));
      ShowDollPicture(light, std::to_string(id) + "light");
    }
    // Separate from the branches above, so a hand or hair layer can be animated as well.
    if (Animates() && item.aminType != AnimType::None) {
      RoleItem* frames = layer->GetComponent<RoleItem>();
      if (!frames) frames = layer->AddComponent<RoleItem>();
      frames->m_table = item;
    }
  }
}

}  // namespace orl
