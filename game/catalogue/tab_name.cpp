#include "game/catalogue/tab_name.h"

#include <algorithm>

#include "engine/assets/layout.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/core/out_of_photos.h"
#include "game/core/panel_controller.h"
#include "game/core/required.h"
#include "game/data/language_manager.h"

namespace orl {

namespace {

constexpr const char* kTagLayout = "Prefabs/Catalogue/TabName";
constexpr float kGap = 10.0f;  // between the tab's bottom edge and the tag
constexpr float kPadding = 30.0f;  // the tag's own, left and right of its text
constexpr float kEdge = 12.0f;     // kept clear between the tag and the screen's edge

struct TagState {
  eng::Handle<eng::Node> tag;
  eng::Handle<TabName> owner;  // the tab whose name it shows
};
TagState& State() {
  static TagState state;
  return state;
}

// The tag on the tips layer, made on first use (again after a scene reload).
eng::Node* MakeTag() {
  TagState& state = State();
  if (state.tag) return state.tag.Get();
  eng::Node* layer = PanelController::Instance().Layer(PanelOrder::CanvasTips);
  if (!layer) return nullptr;
  state.tag = eng::Layouts::Instantiate(*RequirePrefab(kTagLayout), *layer);
  state.tag->AddComponent<OutOfPhotos>();
  state.tag->SetActive(false);
  return state.tag.Get();
}

}  // namespace

TabName& TabName::Attach(eng::Node& node, int textId) {
  TabName& name = *node.AddComponent<TabName>();
  name.text = Lang(textId);
  return name;
}

eng::Node* TabName::Tag() { return State().tag.Get(); }

void TabName::OnPointerEnter(eng::PointerEventData&) { Show(); }
void TabName::OnPointerExit(eng::PointerEventData&) { Hide(); }
void TabName::OnDisable() { Hide(); }

void TabName::Show() {
  eng::Node* tag = MakeTag();
  if (!tag) return;
  State().owner = this;
  if (eng::Node* label = tag->FindChild("Text"))
    if (auto* shown = label->GetComponent<eng::Text>()) shown->text = text;
  // Under the tab's bottom edge, centred: both canvases share one camera and scale.
  eng::Vec3 corners[4];
  node().rect().GetWorldCorners(corners);  // bottom-left, top-left, top-right, bottom-right
  const float gap = kGap * tag->rect().lossyScale().y;  // in world units
  float x = (corners[0].x + corners[3].x) / 2;
  // A control near the screen's edge keeps its whole tag on the screen; the
  // tag is sized by its text, which the layout pass has not measured yet.
  if (const eng::Node* layer = tag->parent()) {
    const auto* label = tag->FindChild("Text");
    const auto* shown = label ? label->GetComponent<eng::Text>() : nullptr;
    const float half = ((shown ? shown->preferredWidth() : 0) / 2 + kPadding + kEdge) * tag->rect().lossyScale().x;
    eng::Vec3 screen[4];
    layer->rect().GetWorldCorners(screen);
    if (screen[3].x - screen[0].x > 2 * half) x = std::clamp(x, screen[0].x + half, screen[3].x - half);
  }
  tag->rect().SetPosition({x, corners[0].y - gap, 0});
  tag->SetAsLastSibling();
  tag->SetActive(true);
}

void TabName::Hide() {
  TagState& state = State();
  if (state.owner.Get() != this) return;
  state.owner.Reset();
  if (state.tag) state.tag->SetActive(false);
}

}  // namespace orl
