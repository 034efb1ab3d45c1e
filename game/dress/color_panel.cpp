/*
 * Fills the grid with hair colour swatches and connects them to the doll and the mixer. Awake
 * publishes the panel and makes sure it has a canvas group, which Show needs; Start builds the
 * buttons and throws ContentError when the grid, the swatch layout or the mixer button is missing.
 * The clicks look up the doll and the mixer at the moment of the tap, so either may be absent, and
 * the tap is still tracked.
 */
#include "game/dress/color_panel.h"

#include <string>

#include "engine/assets/layout.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/base/guarded.h"
#include "game/base/instance_slot.h"
#include "game/core/loader.h"
#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/dress/custom_color.h"
#include "game/dress/dress_role.h"
#include "game/services/analytics.h"

namespace orl {

namespace {
constexpr const char* kSwatchLayout = "Prefabs/Role/ColorItem";
constexpr int kHairColorType = 0;

}  // namespace

ColorPanel* ColorPanel::instance() { return InstanceSlot<ColorPanel>::Get(); }

void ColorPanel::Awake() {
  InstanceSlot<ColorPanel>::Set(this);
  group_ = node().GetComponent<eng::CanvasGroup>();
  if (!group_) group_ = node().AddComponent<eng::CanvasGroup>();
}

void ColorPanel::Start() {
  InstanceSlot<ColorPanel>::Set(this);
  grid_ = node().Find("Grid");
  if (!grid_) throw ContentError("ColorPanel", "no child \"Grid\"");
  auto swatch = LoaderManager::Instance().loader().LoadPrefab(kSwatchLayout);
  if (!swatch) throw ContentError(kSwatchLayout, "layout not found");
  for (const auto& [id, row] : CommonData::Instance().BodyColor) {
    // The colour table is filtered by type; a row of another type gets no swatch.
    if (row.type != kHairColorType) continue;
    eng::Node* item = eng::Layouts::Instantiate(*swatch, *grid_);
    if (eng::Node* color = item->Find("color"))
      if (auto* image = color->GetComponent<eng::Image>()) image->color = ColorFromLabel(row.colorLabel);
    if (auto* button = item->GetComponent<eng::Button>()) {
      // The label is copied into the listener, which runs long after this loop's row reference has
      // ended.
      button->onClick.AddListener([label = row.colorLabel] {
        if (DressRole* role = DressRole::Instance()) role->DyeHair(label);
        TrackEvent("HairColorBtn");
      });
    }
  }
  // The mixer button is expected in the grid already and is not created here. Without it Start
  // throws after the swatches have been added.
  eng::Node* draw = grid_->Find("Draw");
  auto* drawButton = draw ? draw->GetComponent<eng::Button>() : nullptr;
  if (!drawButton) throw ContentError("ColorPanel", "no button \"Grid/Draw\"");
  drawButton->onClick.AddListener([] {
    if (CustomColor* mixer = CustomColor::instance()) mixer->Open();
    TrackEvent("HairColorPanel");
  });
}

void ColorPanel::Show(bool on) {
  // Before Awake has set the group this does nothing, and the request is not remembered.
  if (eng::CanvasGroup* group = group_.Get()) eng::SetVisible(*group, on);
}

}  // namespace orl
