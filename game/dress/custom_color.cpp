/*
 * Mixes a hair colour in the shared working value color. Awake resolves the child nodes and
 * attaches the listeners; Open shows the worn hair and sets the sliders from the doll's colour.
 * Slider changes arrive in ChannelChanged, which updates color, the value text and both preview
 * tints. Apply hands the colour to the doll as hexadecimal digits and hides the mixer, while Close
 * hides it and leaves the doll alone.
 */
#include "game/dress/custom_color.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/base/guarded.h"
#include "game/base/instance_slot.h"
#include "game/core/loader.h"
#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_role.h"
#include "game/services/analytics.h"

namespace orl {

namespace {

constexpr const char* kSliderPaths[3] = {"BG/ColorR", "BG/ColorG", "BG/ColorB"};
constexpr const char* kValuePaths[3] = {"BG/ColorR/Value", "BG/ColorG/Value", "BG/ColorB/Value"};
// The order is relied on: each hair picture is followed by its highlight, so ShowPreview reaches
// the highlight at image + 1 and ChannelChanged tints only entries 0 and 2.
constexpr const char* kPreviewPaths[4] = {"BG/Hair/fronthair", "BG/Hair/fronthair/light", "BG/Hair/backhair",
                                          "BG/Hair/backhair/light"};

// Returns a reference so that ChannelChanged can write through it; an index other than 0 or 1
// means blue.
float& Channel(eng::Color& c, int channel) { return channel == 0 ? c.r : (channel == 1 ? c.g : c.b); }

// 0.5 gives 127.5 and rounds to 128; 1.2 gives 306 and is held at 255. The clamp also keeps each
// channel to two hexadecimal digits in ColorToDigits.
int ToByte(float channel) {
  const long v = std::lround(static_cast<double>(channel) * 255.0);
  return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int>(v));
}

}  // namespace

std::string ColorToDigits(const eng::Color& color) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
  return digits;
}

std::string ChannelText(float value) {
  // A value made from a byte (128 / 255) must read as that byte again, not one
  // above it through float error.
  const double scaled = static_cast<double>(value) * 255.0;
  // Taking off 0.001 before rounding up absorbs the float error: 128.00001 still reads 128, while
  // 127.5 also reads 128. ToByte rounds to the nearest instead, so for 0.005 (1.275) the text says
  // 2 and the applied byte is 01.
  return std::to_string(static_cast<long>(std::ceil(scaled - 1e-3)));
}

CustomColor* CustomColor::instance() { return InstanceSlot<CustomColor>::Get(); }

void CustomColor::Awake() {
  InstanceSlot<CustomColor>::Set(this);
  eng::Node& root = node();
  group_ = root.GetComponent<eng::CanvasGroup>();
  if (!group_) group_ = root.AddComponent<eng::CanvasGroup>();
  // A missing child stops Awake with a ContentError, but a child without the expected component
  // only leaves its handle empty, which is why later uses test the handles.
  auto find = [&root](const char* path) -> eng::Node& {
    eng::Node* n = root.Find(path);
    if (!n) throw ContentError("CustomColor", std::string("no child \"") + path + "\"");
    return *n;
  };
  for (int i = 0; i < 3; ++i) {
    sliders_[i] = find(kSliderPaths[i]).GetComponent<eng::Slider>();
    values_[i] = find(kValuePaths[i]).GetComponent<eng::Text>();
    if (eng::Slider* slider = sliders_[i].Get()) {
      // The listener holds a weak handle, so a slider that outlives the mixer calls nothing. The
      // index is copied because the loop variable is gone by then.
      slider->onValueChanged.AddListener([self = eng::Handle<CustomColor>(this), i](float v) {
        if (self) self->ChannelChanged(i, v);
      });
    }
  }
  for (int i = 0; i < 4; ++i) previews_[i] = find(kPreviewPaths[i]).GetComponent<eng::Image>();
  auto bind = [&](const char* path, void (CustomColor::*action)()) {
    if (auto* button = find(path).GetComponent<eng::Button>())
      button->onClick.AddListener(WhileAlive(*this, action));
  };
  bind("BG/Yes", &CustomColor::Apply);
  bind("BG/No", &CustomColor::Close);
}

// Finds the worn item by category and by the sub-slot number stored under smallKey, then shows its
// pictures. image is the index in previews_ of the hair picture.
void CustomColor::ShowPreview(int category, const char* smallKey, const char* nodePath, int image) {
  eng::Node* previewNode = node().Find(nodePath);
  if (!previewNode) return;
  const int slot = CommonData::Instance().GlobalInt(smallKey);
  DressItem* worn = nullptr;
  auto& wornItems = DressData::Instance().DressThumbItemDict;
  if (auto c = wornItems.find(static_cast<BigEquipType>(category)); c != wornItems.end())
    if (auto s = c->second.find(static_cast<int16_t>(slot)); s != c->second.end()) worn = s->second.Get();
  if (!worn) {
    // With nothing worn in the slot the whole node goes off, and the highlight, being its child,
    // goes with it.
    previewNode->SetActive(false);
    return;
  }
  previewNode->SetActive(true);
  const std::string id = std::to_string(worn->m_table.ID);
  // Item 1203 uses the pictures "1203" and "1203light".
  const std::string names[2] = {id, id + "light"};
  for (int k = 0; k < 2; ++k) {
    eng::Image* img = previews_[image + k].Get();
    if (!img) continue;
    auto picture = LoaderManager::Instance().loader().GetABSprite(names[k]);
    img->sprite = picture;
    // A picture that is not found switches the image off, so the hair from an earlier opening does
    // not stay visible.
    img->SetEnabled(picture != nullptr);
    if (picture) img->SetNativeSize();
  }
}

void CustomColor::Open() {
  if (eng::CanvasGroup* group = group_.Get()) eng::SetVisible(*group, true);
  ShowPreview(static_cast<int>(BigEquipType::FrontHair), "frontHairSmall", kPreviewPaths[0], 0);
  ShowPreview(static_cast<int>(BigEquipType::BackHair), "backHairSmall", kPreviewPaths[2], 2);
  DressRole* role = DressRole::Instance();
  const eng::Color hair = ColorFromLabel(role ? role->HairColorID().value_or("") : "");
  const float channels[3] = {hair.r, hair.g, hair.b};
  for (int i = 0; i < 3; ++i)
    if (eng::Slider* slider = sliders_[i].Get()) slider->SetValue(channels[i]);
  TrackEvent("CustomHair");
}

void CustomColor::ChannelChanged(int channel, float value) {
  Channel(color, channel) = value;
  if (eng::Text* text = values_[channel].Get()) text->text = ChannelText(value);
  // color starts with alpha 0, so the tint sets alpha 1 itself; passing color directly would carry
  // that 0 on the first change.
  const eng::Color tint{color.r, color.g, color.b, 1};
  if (eng::Image* front = previews_[0].Get()) front->color = tint;
  if (eng::Image* back = previews_[2].Get()) back->color = tint;
  color.a = 1;
}

void CustomColor::ColorRChange(float value) { ChannelChanged(0, value); }
void CustomColor::ColorGChange(float value) { ChannelChanged(1, value); }
void CustomColor::ColorBChange(float value) { ChannelChanged(2, value); }

void CustomColor::Apply() {
  // The digits hold no alpha: red 1, green 0.5 and blue 0 are passed on as FF8000.
  if (DressRole* role = DressRole::Instance()) role->DyeHair(ColorToDigits(color));
  if (eng::CanvasGroup* group = group_.Get()) eng::SetVisible(*group, false);
}

void CustomColor::Close() {
  if (eng::CanvasGroup* group = group_.Get()) eng::SetVisible(*group, false);
}

}  // namespace orl
