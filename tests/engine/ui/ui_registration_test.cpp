/*
 * Builds a small panel from JSON text and checks that each widget came out with the fields and
 * cross-references the text gave it. Registration runs first, then the text is parsed into a
 * layout, and the layout is instantiated under the fixture's canvas, where the nodes are looked up
 * by path. No frame is run in between, so what the checks see is the state that instantiation
 * alone leaves. A second test stops at parsing, which must already refuse unknown field names and
 * values.
 */
#include "engine/ui/ui_registration.h"

#include <gtest/gtest.h>

#include "engine/assets/layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::test {
namespace {

class UiRegistrationTest : public UiFixture {
 protected:
  void SetUp() override {
    // The base goes first: it makes the scene and the canvas node that the layout is built under.
    UiFixture::SetUp();
    // Runs again before each test in the same process, so registering twice has to be harmless.
    RegisterUiComponents();
  }
};

TEST_F(UiRegistrationTest, LayoutsBuildWidgetsWithTheirFieldsAndReferences) {
  const char* json = R"({
    "name": "Panel",
    "components": [{"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
    "children": [
      {"name": "Ok", "components": [
        {"type": "Image", "color": "#FF000080", "imageType": "Sliced", "raycastTarget": false},
        {"type": "Button", "interactable": false, "fadeDuration": 0.3, "targetGraphic": "Label"}],
       "children": [{"name": "Label", "components": [
         {"type": "Text", "text": "<b>Ok</b>", "fontSize": 40, "alignment": "MiddleCenter",
          "horizontalOverflow": "Overflow", "font": "Noto Sans CJK SC", "enabled": false}]}]},
      {"name": "Field", "components": [
        {"type": "InputField", "textComponent": "Text", "placeholder": "Placeholder", "characterLimit": 5,
         "text": "abcdefg"}],
       "children": [{"name": "Text", "components": [{"type": "Text"}]},
                    {"name": "Placeholder", "components": [{"type": "Text", "text": "..."}]}]},
      {"name": "Scroll", "components": [
        {"type": "ScrollRect", "content": "Content", "horizontal": false, "movementType": "Clamped"},
        {"type": "RectMask2D"}],
       "children": [{"name": "Content", "components": [
         {"type": "VerticalLayoutGroup", "spacing": 12, "paddingTop": 4, "childAlignment": "UpperCenter",
          "childForceExpandHeight": false},
         {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]},
      {"name": "Slider", "components": [{"type": "Slider", "value": 0.25, "fillRect": "Fill"}],
       "children": [{"name": "Fill"}]}
    ]})";
  auto layout = Layouts::Parse(json, "test/panel");
  Node* root = Layouts::Instantiate(*layout, *canvasNode);
  ASSERT_NE(root, nullptr);
  // 0.5 and 0.25 are exact in binary and can be compared with ==; 0.3 below is not, hence the
  // float tolerance there.
  EXPECT_EQ(root->GetComponent<CanvasGroup>()->alpha, 0.5f);
  EXPECT_FALSE(root->GetComponent<CanvasGroup>()->blocksRaycasts);

  auto* image = root->Find("Ok")->GetComponent<Image>();
  EXPECT_EQ(image->type, Image::Type::Sliced);
  EXPECT_FALSE(image->raycastTarget);
  auto* button = root->Find("Ok")->GetComponent<Button>();
  EXPECT_FALSE(button->interactable);
  EXPECT_FLOAT_EQ(button->colors.fadeDuration, 0.3f);
  auto* label = root->Find("Ok/Label")->GetComponent<Text>();
  // The layout gives only a node name, and the reference resolves to the Text on that node,
  // although the node is a child of the button and its Text is disabled.
  EXPECT_EQ(button->targetGraphic.Get(), label);
  EXPECT_EQ(label->text, "<b>Ok</b>");
  EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(label->horizontalOverflow, HorizontalWrapMode::Overflow);
  EXPECT_FALSE(label->enabled());

  auto* field = root->Find("Field")->GetComponent<InputField>();
  EXPECT_EQ(field->text(), "abcdefg");  // the limit is for typing: the layout's text stays whole
  EXPECT_EQ(field->textComponent.Get(), root->Find("Field/Text")->GetComponent<Text>());
  // Seven characters against a limit of 5: four are kept and the ellipsis takes the fifth place.
  EXPECT_EQ(root->Find("Field/Text")->GetComponent<Text>()->text, "abcd…");  // shown within the limit
  // The layout doesn't disable the placeholder; the field does, because it holds text.
  EXPECT_FALSE(root->Find("Field/Placeholder")->GetComponent<Text>()->enabled());

  auto* scroll = root->Find("Scroll")->GetComponent<ScrollRect>();
  // Unlike targetGraphic, this reference resolves to the node itself, as does the slider's
  // fillRect.
  EXPECT_EQ(scroll->content.Get(), root->Find("Scroll/Content"));
  EXPECT_FALSE(scroll->horizontal);
  auto* list = root->Find("Scroll/Content")->GetComponent<VerticalLayoutGroup>();
  EXPECT_EQ(list->spacing, 12);
  EXPECT_EQ(list->padding.top, 4);
  EXPECT_EQ(list->childAlignment, TextAnchor::UpperCenter);

  auto* slider = root->Find("Slider")->GetComponent<Slider>();
  EXPECT_EQ(slider->value(), 0.25f);
  EXPECT_EQ(slider->fillRect.Get(), root->Find("Slider/Fill"));
}

TEST_F(UiRegistrationTest, MisspeltOrMistypedFieldsAreErrors) {
  // The value is a valid boolean, so the unknown key alone must cause the error.
  EXPECT_THROW(Layouts::Parse(R"({"name": "P", "components": [{"type": "Button", "interactible": true}]})", "p"),
               LayoutError);
  // Here the key is right and the value isn't an alignment name; "MiddleCenter" in the test above
  // is one.
  EXPECT_THROW(Layouts::Parse(R"({"name": "P", "components": [{"type": "Text", "alignment": "Middle"}]})", "p"),
               LayoutError);
}

}  // namespace
}  // namespace eng::test
