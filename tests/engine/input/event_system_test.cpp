#include "engine/input/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/execute_events.h"
#include "engine/input/input.h"
#include "engine/input/text_focus.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::test {
namespace {

// Records the drag events it gets, with the name of the object under the
// pointer at the end.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                     public IPointerClickHandler {
 public:
  std::vector<std::string> log;
  std::string droppedOn;
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData&) override { log.push_back("drag"); }
  void OnEndDrag(PointerEventData& d) override {
    log.push_back("end");
    droppedOn = d.pointerCurrentRaycast ? d.pointerCurrentRaycast->name() : "";
  }
  void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
};

class EventSystemTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    events = std::make_unique<EventSystem>(scene);
  }
  void TearDown() override {
    TextFocus::Clear();
    events.reset();
    UiFixture::TearDown();
  }
  void Tap(Vec2 screen) {
    events->PointerDown(screen);
    events->PointerUp(screen);
    events->ProcessInput();
  }
  Button* MakeButton(Node* parent, const std::string& name, Vec2 centre, int* clicks) {
    Image* img = ImageBox(parent, name, centre, {200, 100});
    auto* b = img->node().AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  std::unique_ptr<EventSystem> events;
};

TEST_F(EventSystemTest, ClickReachesAButtonOnlyWhenNothingCoversIt) {
  int clicks = 0;
  MakeButton(canvasNode, "Play", {0, 0}, &clicks);
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(clicks, 1);

  // A later sibling is drawn on top; as a raycast target it takes the tap.
  Image* cover = ImageBox(canvasNode, "Cover", {50, 0}, {200, 200});
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(clicks, 1);
  Tap(ScreenOf({-90, 0}));  // the part of the button the cover leaves free
  EXPECT_EQ(clicks, 2);

  // Not a raycast target: taps go through it.
  cover->raycastTarget = false;
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhetherASubtreeCanBeClicked) {
  int clicks = 0;
  Node* panel = Box(canvasNode, "Panel", {0, 0}, {800, 600});
  auto* group = panel->AddComponent<CanvasGroup>();
  Node* inner = Box(panel, "Inner", {0, 0}, {400, 400});
  Button* button = MakeButton(inner, "Ok", {0, 0}, &clicks);

  group->blocksRaycasts = false;
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(clicks, 0);

  SetVisible(*group, true);
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(clicks, 1);

  group->interactable = false;  // still hit, but the button does not act
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->currentState(), Button::State::Disabled);

  // A group below that ignores its parents restores input for its subtree.
  SetVisible(*group, false);
  auto* own = inner->AddComponent<CanvasGroup>();
  own->ignoreParentGroups = true;
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, RaycastOrderAndWhatIsSkipped) {
  Image* back = ImageBox(canvasNode, "Back", {0, 0}, {400, 400});
  ImageBox(&back->node(), "Front", {0, 0}, {100, 100});
  ImageBox(canvasNode, "Later", {0, 0}, {100, 100});
  Image* off = ImageBox(canvasNode, "Inactive", {0, 0}, {100, 100});
  off->node().SetActive(false);
  Image* disabled = ImageBox(canvasNode, "Disabled", {0, 0}, {100, 100});
  disabled->SetEnabled(false);

  std::vector<RaycastResult> hits;
  events->RaycastAll(ScreenOf({0, 0}), hits);
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.node->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Later", "Front", "Back"}));

  // A second root canvas with a higher sorting order is on top of everything.
  Node* top = scene.CreateNode("Top");
  top->AddComponent<Canvas>()->sortingOrder = 5;
  ImageBox(top, "Tip", {0, 0}, {50, 50});
  EXPECT_EQ(events->RaycastTop(ScreenOf({0, 0}))->name(), "Tip");
  top->GetComponent<Canvas>()->sortingOrder = -5;
  EXPECT_EQ(events->RaycastTop(ScreenOf({0, 0}))->name(), "Later");
}

TEST_F(EventSystemTest, MasksClipHitsToTheirRect) {
  Node* viewport = Box(canvasNode, "Viewport", {0, 0}, {200, 200});
  viewport->AddComponent<RectMask2D>();
  ImageBox(viewport, "Row", {0, 100}, {200, 100});  // half outside the viewport
  EXPECT_EQ(events->RaycastTop(ScreenOf({0, 80})), viewport->Find("Row"));
  EXPECT_EQ(events->RaycastTop(ScreenOf({0, 130})), nullptr);
  Rect clip;
  ASSERT_TRUE(RectMask2D::ClipRect(*viewport->Find("Row"), clip));
  EXPECT_FLOAT_EQ(clip.y + clip.height, 640);
  EXPECT_FALSE(RectMask2D::ClipRect(*canvasNode, clip));
}

TEST_F(EventSystemTest, DragDeliversBeginDragEndAndTheObjectUnderTheDrop) {
  Image* item = ImageBox(canvasNode, "Item", {-300, 0}, {100, 100});
  auto* rec = item->node().AddComponent<DragRecorder>();
  ImageBox(canvasNode, "Delete", {300, 0}, {150, 150});

  events->PointerDown(ScreenOf({-300, 0}));
  events->PointerMove(ScreenOf({-295, 0}));  // under the threshold: no drag yet
  events->ProcessInput();
  EXPECT_TRUE(rec->log.empty());

  // The dragged object stops taking hits, as a room object does while carried.
  item->raycastTarget = false;
  events->PointerMove(ScreenOf({0, 0}));
  events->PointerMove(ScreenOf({300, 0}));
  events->PointerUp(ScreenOf({300, 0}));
  events->ProcessInput();
  EXPECT_EQ(rec->log, (std::vector<std::string>{"begin", "drag", "drag", "end"}));  // and no click
  EXPECT_EQ(rec->droppedOn, "Delete");

  // A press and release without moving is a click, not a drag.
  item->raycastTarget = true;
  rec->log.clear();
  Tap(ScreenOf({-300, 0}));
  EXPECT_EQ(rec->log, (std::vector<std::string>{"click"}));
}

TEST_F(EventSystemTest, DropOutsideEverythingHasNoObject) {
  Image* item = ImageBox(canvasNode, "Item", {0, 0}, {100, 100});
  auto* rec = item->node().AddComponent<DragRecorder>();
  events->PointerDown(ScreenOf({0, 0}));
  events->PointerMove(ScreenOf({700, 400}));
  events->PointerUp(ScreenOf({700, 400}));
  events->ProcessInput();
  EXPECT_EQ(rec->log.back(), "end");
  EXPECT_EQ(rec->droppedOn, "");
}

TEST_F(EventSystemTest, ReleasingOffThePressedButtonIsNoClick) {
  int a = 0, b = 0;
  MakeButton(canvasNode, "A", {-300, 0}, &a);
  MakeButton(canvasNode, "B", {300, 0}, &b);
  events->PointerDown(ScreenOf({-300, 0}));
  events->PointerUp(ScreenOf({300, 0}));
  events->ProcessInput();
  EXPECT_EQ(a + b, 0);
}

TEST_F(EventSystemTest, HandlersAreFoundOnAncestors) {
  int clicks = 0;
  Button* button = MakeButton(canvasNode, "Button", {0, 0}, &clicks);
  ImageBox(&button->node(), "Icon", {0, 0}, {50, 50});
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(events->ExecuteClick(*button->node().Find("Icon")));
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(events->ExecuteClick(*canvasNode));
}

TEST_F(EventSystemTest, AListenerMayDestroyItsButtonMidClick) {
  int later = 0;
  Button* b = MakeButton(canvasNode, "Close", {0, 0}, &later);
  b->onClick.RemoveAllListeners();
  Node* n = &b->node();
  b->onClick.AddListener([n] { Destroy(n); });
  b->onClick.AddListener([&later] { ++later; });  // must not run: the button is gone
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(later, 0);
  scene.ReleaseDestroyed();
  Tap(ScreenOf({0, 0}));  // nothing left to hit
}

TEST_F(EventSystemTest, KeysWentDownThisFrameOnly) {
  events->KeyDown("escape");
  events->ProcessInput();
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  EXPECT_FALSE(Input::GetKeyDown("return"));
  events->ProcessInput();
  EXPECT_FALSE(Input::GetKeyDown("escape"));

  events->PointerDown({10, 20});
  events->ProcessInput();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition.xy(), (Vec2{10, 20}));
  events->ProcessInput();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
}

class InputFieldTest : public EventSystemTest {
 protected:
  void SetUp() override {
    EventSystemTest::SetUp();
    Image* bg = ImageBox(canvasNode, "InputField", {0, 0}, {400, 80});
    field = bg->node().AddComponent<InputField>();
    text = Box(&bg->node(), "Text", {0, 0}, {380, 60})->AddComponent<Text>();
    text->raycastTarget = false;
    placeholder = Box(&bg->node(), "Placeholder", {0, 0}, {380, 60})->AddComponent<Text>();
    placeholder->text = "Say something";
    field->textComponent = text;
    field->placeholder = placeholder;
    field->characterLimit = 8;
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
    field->SetTextWithoutNotify("");
  }
  InputField* field = nullptr;
  Text* text = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, EditsFiresEventsAndShowsThePlaceholderOnlyWhileEmpty) {
  EXPECT_TRUE(placeholder->enabled());
  events->TextInput("hi");  // not editing yet: ignored
  events->ProcessInput();
  EXPECT_EQ(field->text(), "");

  Tap(ScreenOf({0, 0}));
  ASSERT_TRUE(field->isFocused());
  events->TextInput("hé");
  events->TextInput("你好");
  events->ProcessInput();
  EXPECT_EQ(field->text(), "hé你好");
  EXPECT_EQ(text->text, "hé你好");
  EXPECT_FALSE(placeholder->enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"hé", "hé你好"}));

  events->KeyDown("left");
  events->KeyDown("backspace");  // removes 你, a whole character
  events->KeyDown("home");
  events->KeyDown("delete");
  events->ProcessInput();
  EXPECT_EQ(field->text(), "é好");
  EXPECT_FALSE(Input::GetKeyDown("backspace"));  // the field used the keys

  events->KeyDown("backspace");  // at the start: nothing to remove
  events->KeyDown("end");
  events->KeyDown("backspace");
  events->KeyDown("backspace");
  events->ProcessInput();
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(placeholder->enabled());

  events->KeyDown("return");
  events->ProcessInput();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{""}));
}

TEST_F(InputFieldTest, LimitsCompositionEscapeAndFocusLoss) {
  Tap(ScreenOf({0, 0}));
  events->TextInput("abcdefghijk");  // limited to 8 characters
  events->ProcessInput();
  EXPECT_EQ(field->text(), "abcdefgh");

  field->SetTextWithoutNotify("ab");
  events->TextEditing("ni", 2);  // IME composition shows but is not the text
  events->ProcessInput();
  EXPECT_EQ(text->text, "abni");
  EXPECT_EQ(field->text(), "ab");
  EXPECT_FALSE(placeholder->enabled());

  events->KeyDown("escape");  // cancels: back to the text before editing, and not a back key
  events->ProcessInput();
  EXPECT_FALSE(Input::GetKeyDown("escape"));
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends.size(), 1u);

  // A press elsewhere ends the editing with the typed text.
  Tap(ScreenOf({0, 0}));
  events->TextInput("ok");
  events->PointerDown(ScreenOf({600, 400}));
  events->ProcessInput();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends.back(), "ok");
  events->KeyDown("escape");
  events->ProcessInput();
  EXPECT_TRUE(Input::GetKeyDown("escape"));
}

TEST_F(InputFieldTest, ATapSelectsAllSoTypingReplacesIt) {
  field->onFocusSelectAll = true;
  field->SetTextWithoutNotify("Doll 1");
  Tap(ScreenOf({0, 0}));
  ASSERT_TRUE(field->isFocused());
  EXPECT_EQ(field->selectionStart(), 0);
  EXPECT_EQ(field->selectionEnd(), 6);
  Node* highlight = text->node().FindChild("Selection");
  ASSERT_NE(highlight, nullptr);
  EXPECT_TRUE(highlight->activeSelf());
  EXPECT_NEAR(highlight->rect().rect().width, text->WidthOf("Doll 1"), 1);
  events->TextInput("Mia");
  events->ProcessInput();
  EXPECT_EQ(field->text(), "Mia");
  EXPECT_FALSE(highlight->activeSelf());
  EXPECT_EQ(changes, (std::vector<std::string>{"Mia"}));

  // Select all again: backspace clears; an arrow only ends the selection.
  field->SelectAll();
  events->KeyDown("left");
  events->ProcessInput();
  EXPECT_EQ(field->caretPosition(), 0);
  EXPECT_EQ(field->selectionStart(), field->selectionEnd());
  field->SelectAll();
  events->KeyDown("backspace");
  events->ProcessInput();
  EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, ALongLineStaysInsideItsBoxAndItsFileKeepsItWhole) {
  // A name as the doll's file holds it: longer than the 8 characters one may type.
  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  text->fontSize = 40;
  text->node().rect().SetSizeDelta({200, 60});
  const std::string name = "Anastasia Belle";
  field->SetTextWithoutNotify(name);
  EXPECT_EQ(field->text(), name) << "a text set by code is kept whole";
  // Not editing: shortened with an ellipsis, inside the box.
  EXPECT_TRUE(text->text.ends_with("…")) << text->text;
  EXPECT_TRUE(name.starts_with(text->text.substr(0, text->text.size() - std::string("…").size())));
  EXPECT_LE(text->preferredWidth(), 200.5f);

  // Editing: the part around the caret (at the end) shows, still inside the box.
  Tap(ScreenOf({0, 0}));
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(name.ends_with(text->text)) << text->text;
  EXPECT_LE(text->preferredWidth(), 200.5f);
  Node* caret = text->node().FindChild("Caret");
  ASSERT_NE(caret, nullptr);
  const float caretX = caret->rect().anchoredPosition().x;
  EXPECT_GE(caretX, 0);
  EXPECT_LE(caretX, 200.5f);
  events->KeyDown("home");
  events->ProcessInput();
  EXPECT_TRUE(name.starts_with(text->text)) << "the view follows the caret: " << text->text;
  EXPECT_NEAR(caret->rect().anchoredPosition().x, 0, 0.5f);  // before the first character
  // Over the limit nothing can be typed in; leaving keeps the whole name.
  events->TextInput("x");
  events->KeyDown("return");
  events->ProcessInput();
  EXPECT_EQ(field->text(), name);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(text->text.ends_with("…"));
}

}  // namespace
}  // namespace eng::test
