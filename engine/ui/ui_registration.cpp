/*
 * Pairs component names with reader functions that copy named fields from a FieldReader into a
 * component of that type. The readers build on shared helpers: ReadEnabled is the base step,
 * ReadGraphic and ReadLayoutGroup add to it, and ReadLinear extends ReadLayoutGroup. Plain values
 * go straight into the component's members, while a few pass through a local first because they
 * need a setter or trigger an action. References to other nodes are filled in by callbacks. Order
 * matters inside the Image, InputField and Slider readers, where a later step uses fields read
 * before it.
 */
#include "engine/ui/ui_registration.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/picture.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/focus_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace eng {

namespace {

// Disables the component only when the reader stores false. Starting the local at true means an
// untouched value makes no SetEnabled call, so the component keeps the state it was constructed
// with.
void ReadEnabled(Component& c, FieldReader& f) {
  bool enabled = true;
  f.Bool("enabled", enabled);
  if (!enabled) c.SetEnabled(false);
}

// The shared start for the widgets that draw something themselves: Image, Text and FocusMask.
void ReadGraphic(Graphic& g, FieldReader& f) {
  ReadEnabled(g, f);
  f.Color("color", g.color);
  f.Bool("raycastTarget", g.raycastTarget);
}

// One name table serves both a text's alignment and a layout group's childAlignment, so a name
// added or changed here affects both keys.
void ReadAnchor(FieldReader& f, const char* key, TextAnchor& out) {
  f.Enum(key, out,
         {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
          {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
          {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
          {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
          {"LowerRight", TextAnchor::LowerRight}});
}

// The part common to linear and grid groups. Spacing is left to the callers because its type
// differs: one float for linear groups, a Vec2 for grids.
void ReadLayoutGroup(LayoutGroup& g, FieldReader& f) {
  ReadEnabled(g, f);
  f.Int("paddingLeft", g.padding.left);
  f.Int("paddingRight", g.padding.right);
  f.Int("paddingTop", g.padding.top);
  f.Int("paddingBottom", g.padding.bottom);
  ReadAnchor(f, "childAlignment", g.childAlignment);
}

void ReadLinear(LinearLayoutGroup& g, FieldReader& f) {
  ReadLayoutGroup(g, f);
  f.Float("spacing", g.spacing);
  f.Bool("childControlWidth", g.childControlWidth);
  f.Bool("childControlHeight", g.childControlHeight);
  f.Bool("childForceExpandWidth", g.childForceExpandWidth);
  f.Bool("childForceExpandHeight", g.childForceExpandHeight);
}

// A reference to a node whose component of type T is wanted (null when the
// node has none: the widget then falls back to its own default).
template <class T>
void ComponentRef(FieldReader& f, const char* key, Handle<T>& out) {
  // T comes from the handle passed in, so the member's declared type decides which component is
  // looked up. The callback holds a reference to that member, so the component must still exist at
  // the same address whenever the reader calls it.
  f.NodeRef(key, [&out](Node* n) { out = Handle<T>(n ? n->GetComponent<T>() : nullptr); });
}

// Keeps the node itself, whatever components it carries. The callback refers to the component's
// own member, with the same lifetime need as in ComponentRef.
void ReadNodeRef(FieldReader& f, const char* key, Handle<Node>& out) {
  f.NodeRef(key, [&out](Node* n) { out = Handle<Node>(n); });
}

}  // namespace

// The quoted component and field names are what layouts are matched against, so renaming a C++
// member is free, but changing a string breaks the layouts that use it.
void RegisterUiComponents() {
  // The scene's own components: root canvases and their scalers.
  ComponentRegistry::Register<Canvas>("Canvas", [](Canvas& c, FieldReader& f) { f.Int("sortingOrder", c.sortingOrder); });
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& c, FieldReader& f) {
    f.Vec2("referenceResolution", c.referenceResolution);
    f.Enum("screenMatchMode", c.screenMatchMode,
           {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
            {"Expand", CanvasScaler::ScreenMatchMode::Expand}});
    f.Float("matchWidthOrHeight", c.matchWidthOrHeight);
  });
  ComponentRegistry::Register<Image>("Image", [](Image& c, FieldReader& f) {
    ReadGraphic(c, f);
    f.Picture("sprite", c.sprite);
    f.Enum("imageType", c.type, {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}});
    f.Bool("preserveAspect", c.preserveAspect);
    f.Bool("cover", c.cover);
    f.Bool("fillCenter", c.fillCenter);
    // A one-time action, not a member of Image: a sprite assigned later does not resize the node
    // through this code. It must follow the read of the sprite, whose size it takes. A valid 64 by
    // 32 picture sets the node's rect to 64 by 32; without a valid picture the rect is left alone.
    bool nativeSize = false;
    f.Bool("setNativeSize", nativeSize);
    // Not attached yet: size the node the image will sit on.
    if (nativeSize && c.sprite && c.sprite->valid())
      f.node().rect().SetSize({static_cast<float>(c.sprite->width()), static_cast<float>(c.sprite->height())});
  });

  ComponentRegistry::Register<Text>("Text", [](Text& c, FieldReader& f) {
    ReadGraphic(c, f);
    f.String("text", c.text);
    f.String("font", c.fontName);
    f.Int("fontSize", c.fontSize);
    f.Enum("fontStyle", c.fontStyle,
           {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}, {"Italic", FontStyle::Italic},
            {"BoldAndItalic", FontStyle::BoldAndItalic}});
    ReadAnchor(f, "alignment", c.alignment);
    f.Enum("horizontalOverflow", c.horizontalOverflow,
           {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    f.Enum("verticalOverflow", c.verticalOverflow,
           {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    f.Float("lineSpacing", c.lineSpacing);
    f.Bool("richText", c.supportRichText);
    // The same field DOText animates: 0 shows nothing and -1 shows the whole text.
    f.Int("visibleCharacters", c.visibleCharacters);
    f.Bool("bestFit", c.resizeTextForBestFit);
    f.Int("minSize", c.resizeTextMinSize);
  });

  // Uses ReadEnabled and has no colour of its own; the state colours sit in c.colors and the
  // graphic is named by targetGraphic.
  ComponentRegistry::Register<Button>("Button", [](Button& c, FieldReader& f) {
    ReadEnabled(c, f);
    f.Bool("interactable", c.interactable);
    f.Enum("transition", c.transition,
           {{"None", Button::Transition::None}, {"ColorTint", Button::Transition::ColorTint}});
    f.Color("normalColor", c.colors.normalColor);
    f.Color("highlightedColor", c.colors.highlightedColor);
    f.Color("pressedColor", c.colors.pressedColor);
    f.Color("disabledColor", c.colors.disabledColor);
    f.Float("colorMultiplier", c.colors.colorMultiplier);
    f.Float("fadeDuration", c.colors.fadeDuration);
    ComponentRef(f, "targetGraphic", c.targetGraphic);
  });

  ComponentRegistry::Register<InputField>("InputField", [](InputField& c, FieldReader& f) {
    ReadEnabled(c, f);
    ComponentRef(f, "textComponent", c.textComponent);
    ComponentRef(f, "placeholder", c.placeholder);
    f.Enum("lineType", c.lineType,
           {{"SingleLine", InputField::LineType::SingleLine},
            {"MultiLineNewline", InputField::LineType::MultiLineNewline}});
    f.Int("characterLimit", c.characterLimit);
    f.Bool("onFocusSelectAll", c.onFocusSelectAll);
    f.Bool("interactable", c.interactable);
    f.Bool("readOnly", c.readOnly);
    // The text goes through the setter last, so lineType and characterLimit already hold their
    // layout values when it runs. The call is unconditional: if nothing was read, the setter
    // receives an empty string.
    std::string text;
    f.String("text", text);
    c.SetTextWithoutNotify(text);
  });

  ComponentRegistry::Register<Slider>("Slider", [](Slider& c, FieldReader& f) {
    ReadEnabled(c, f);
    f.Float("minValue", c.minValue);
    f.Float("maxValue", c.maxValue);
    f.Bool("wholeNumbers", c.wholeNumbers);
    f.Bool("interactable", c.interactable);
    f.Enum("direction", c.direction,
           {{"LeftToRight", Slider::Direction::LeftToRight}, {"RightToLeft", Slider::Direction::RightToLeft},
            {"BottomToTop", Slider::Direction::BottomToTop}, {"TopToBottom", Slider::Direction::TopToBottom}});
    ReadNodeRef(f, "fillRect", c.fillRect);
    ReadNodeRef(f, "handleRect", c.handleRect);
    // Must come after minValue is read, as that is the fallback. With minValue 10 and no value
    // stored by the reader, the setter gets 10. The range and wholeNumbers are also in place
    // before the setter runs.
    float value = c.minValue;
    f.Float("value", value);
    c.SetValueWithoutNotify(value);
  });

  ComponentRegistry::Register<ScrollRect>("ScrollRect", [](ScrollRect& c, FieldReader& f) {
    ReadEnabled(c, f);
    ReadNodeRef(f, "content", c.content);
    ReadNodeRef(f, "viewport", c.viewport);
    f.Bool("horizontal", c.horizontal);
    f.Bool("vertical", c.vertical);
    f.Enum("movementType", c.movementType,
           {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
            {"Elastic", ScrollRect::MovementType::Elastic},
            {"Clamped", ScrollRect::MovementType::Clamped}});
    f.Bool("inertia", c.inertia);
    f.Float("decelerationRate", c.decelerationRate);
    f.Float("scrollSensitivity", c.scrollSensitivity);
  });

  ComponentRegistry::Register<FocusMask>("FocusMask", [](FocusMask& c, FieldReader& f) {
    ReadGraphic(c, f);
    f.Float("smoothTime", c.smoothTime);
    f.Float("cornerRadius", c.cornerRadius);
    f.Float("padding", c.padding);
  });

  ComponentRegistry::Register<RectMask2D>("RectMask2D", [](RectMask2D& c, FieldReader& f) { ReadEnabled(c, f); });

  ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& c, FieldReader& f) {
    ReadEnabled(c, f);
    f.Float("alpha", c.alpha);
    f.Bool("interactable", c.interactable);
    f.Bool("blocksRaycasts", c.blocksRaycasts);
    f.Bool("ignoreParentGroups", c.ignoreParentGroups);
  });

  // ReadLinear takes the base class by reference, so the same function serves the vertical and the
  // horizontal group, and a field added there reaches both.
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup", ReadLinear);
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", ReadLinear);
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& c, FieldReader& f) {
    ReadLayoutGroup(c, f);
    f.Vec2("cellSize", c.cellSize);
    f.Vec2("spacing", c.spacing);
    f.Enum("constraint", c.constraint,
           {{"Flexible", GridLayoutGroup::Constraint::Flexible},
            {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
            {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    // Read whatever the constraint is, Flexible included.
    f.Int("constraintCount", c.constraintCount);
  });

  ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& c, FieldReader& f) {
    ReadEnabled(c, f);
    // The pairs are spelled out because auto cannot deduce a type from nested braces. The list's
    // storage lives until the end of this lambda, which covers both reads.
    const auto modes = {std::pair{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                        std::pair{"MinSize", ContentSizeFitter::FitMode::MinSize},
                        std::pair{"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
    f.Enum("horizontalFit", c.horizontalFit, modes);
    f.Enum("verticalFit", c.verticalFit, modes);
  });

  ComponentRegistry::Register<LayoutElement>("LayoutElement", [](LayoutElement& c, FieldReader& f) {
    ReadEnabled(c, f);
    f.Bool("ignoreLayout", c.ignoreLayout);
    f.Float("preferredWidth", c.preferredWidth);
    f.Float("preferredHeight", c.preferredHeight);
  });
}

}  // namespace eng
