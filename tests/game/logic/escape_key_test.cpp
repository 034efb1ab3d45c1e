// Which control Escape presses: the close control of the top-most dialog the
// player could reach, "Close" before "No" within one dialog, never through
// something that covers it.
#include "game/core/escape_key.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/input/event_system.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace orl {
namespace {

class EscapeKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Screen::width = 1920;
    eng::Screen::height = 1080;
    eng::Scene::SetCurrent(&scene);
    scene.CreateNode("Main Camera")->AddComponent<eng::Camera>();
    canvas = Layer("Canvas", 0);
  }
  void TearDown() override {
    for (size_t i = scene.root().childCount(); i > 0; --i) scene.Destroy(scene.root().child(i - 1));
    scene.ReleaseDestroyed();
    eng::Scene::SetCurrent(nullptr);
  }

  eng::Node* Layer(const char* name, int order) {
    eng::Node* n = scene.CreateNode(name);
    n->AddComponent<eng::Canvas>()->sortingOrder = order;
    n->AddComponent<eng::CanvasScaler>();
    return n;
  }
  // A node with an image that takes the pointer, `size` around `centre`.
  static eng::Node* Box(eng::Node* parent, const std::string& name, eng::Vec2 centre, eng::Vec2 size) {
    eng::Node* n = parent->CreateChild(name);
    n->rect().SetSizeDelta(size);
    n->rect().SetAnchoredPosition(centre);
    n->AddComponent<eng::Image>();
    return n;
  }
  static eng::Node* Dim(eng::Node* parent, const std::string& name) {
    eng::Node* n = Box(parent, name, {0, 0}, {0, 0});
    n->rect().SetAnchors({0, 0}, {1, 1});
    return n;
  }
  // A button counting its clicks in `clicks[name]`.
  eng::Node* ButtonBox(eng::Node* parent, const std::string& name, eng::Vec2 centre, eng::Vec2 size = {120, 80}) {
    eng::Node* n = Box(parent, name, centre, size);
    n->AddComponent<eng::Button>()->onClick.AddListener([this, path = n->Path()] { ++clicks[path]; });
    return n;
  }
  // A tip as the screens build them: a dim "Close" over the screen, the box
  // "bg" with "No" and "Yes".
  eng::Node* Tip(eng::Node* parent, const std::string& name) {
    eng::Node* tip = parent->CreateChild(name);
    tip->rect().SetAnchors({0, 0}, {1, 1});
    tip->rect().SetSizeDelta({0, 0});
    tip->AddComponent<eng::CanvasGroup>();
    eng::Node* dim = ButtonBox(tip, "Close", {0, 0}, {0, 0});
    dim->rect().SetAnchors({0, 0}, {1, 1});
    eng::Node* bg = Box(tip, "bg", {0, 0}, {900, 520});
    ButtonBox(bg, "No", {-190, -150});
    ButtonBox(bg, "Yes", {190, -150});
    return tip;
  }
  std::string Chosen() {
    eng::Button* b = TopMostCloseControl(events, scene.root());
    return b ? b->node().Path() : "none";
  }

  eng::Scene scene;
  eng::EventSystem events{scene};
  eng::Node* canvas = nullptr;
  std::map<std::string, int> clicks;
};

TEST_F(EscapeKeyTest, NothingToCloseLeavesEscapeToTheBackKey) {
  eng::Node* screen = Dim(canvas, "Screen");
  ButtonBox(screen, "Start", {0, 0});
  ButtonBox(screen, "Yes", {0, -200});
  EXPECT_EQ(Chosen(), "none");
  EXPECT_FALSE(CloseTopMostDialog());
}

TEST_F(EscapeKeyTest, TheTipsCloseIsPressedRatherThanItsNo) {
  Dim(canvas, "Screen");
  eng::Node* tip = Tip(canvas, "SaveTip");
  // "No" is the reachable one (the box covers the dim's centre), but "No"
  // answers the question; the tip's way out is its "Close".
  EXPECT_EQ(Chosen(), "Canvas/SaveTip/Close");
  EXPECT_TRUE(CloseTopMostDialog());
  EXPECT_EQ(clicks["Canvas/SaveTip/Close"], 1);
  EXPECT_EQ(clicks["Canvas/SaveTip/bg/No"], 0);

  // Hidden as the panels hide their tips: Escape no longer finds it.
  eng::SetVisible(*tip->GetComponent<eng::CanvasGroup>(), false);
  EXPECT_EQ(Chosen(), "none");
}

TEST_F(EscapeKeyTest, ADialogWithOnlyNoHasItsNoPressed) {
  Dim(canvas, "Screen");
  eng::Node* mixer = Box(canvas, "Mixer", {0, 0}, {1100, 640});
  mixer->AddComponent<eng::CanvasGroup>();
  ButtonBox(mixer, "No", {40, -230});
  ButtonBox(mixer, "Yes", {290, -230});
  EXPECT_EQ(Chosen(), "Canvas/Mixer/No");
}

TEST_F(EscapeKeyTest, TheTopMostWindowWinsAcrossLayersAndSiblings) {
  eng::Node* page = Dim(canvas, "Page");
  ButtonBox(page, "Close", {860, 480});
  eng::Node* windows = Layer("CanvasWindows", 20);
  eng::Node* book = Box(windows, "Book", {-300, 0}, {800, 600});
  ButtonBox(book, "Close", {340, 260});
  // The book is drawn above the page: its close goes first, though the page's
  // close is still reachable beside it.
  EXPECT_EQ(Chosen(), "CanvasWindows/Book/Close");
  // A later sibling on the same layer is drawn above the book.
  eng::Node* ad = Box(windows, "Ad", {500, 0}, {300, 300});
  ButtonBox(ad, "Close", {100, 100});
  EXPECT_EQ(Chosen(), "CanvasWindows/Ad/Close");
}

TEST_F(EscapeKeyTest, AnythingCoveringAControlKeepsEscapeFromIt) {
  eng::Node* book = Box(canvas, "Book", {0, 0}, {800, 600});
  ButtonBox(book, "Close", {340, 260});
  // A screen drawn over everything with no way out of its own (a loading
  // screen, a question that must be answered): Escape closes nothing below.
  eng::Node* tips = Layer("CanvasTips", 30);
  eng::Node* loading = Dim(tips, "Loading");
  EXPECT_EQ(Chosen(), "none");
  // A part of the screen that takes no pointer leaves it reachable.
  loading->GetComponent<eng::Image>()->raycastTarget = false;
  EXPECT_EQ(Chosen(), "Canvas/Book/Close");
}

TEST_F(EscapeKeyTest, OnlyActiveInteractableButtonsCountAndTheMarkDecides) {
  eng::Node* page = Dim(canvas, "Page");
  eng::Node* close = ButtonBox(page, "Close", {-600, 400});
  eng::Node* no = ButtonBox(page, "No", {600, 400});
  // Both in one dialog (the page): its "Close", though "No" is drawn later.
  EXPECT_EQ(Chosen(), "Canvas/Page/Close");
  close->GetComponent<eng::Button>()->interactable = false;
  EXPECT_EQ(Chosen(), "Canvas/Page/No");
  // A "No" that is a plain answer is kept out by its mark.
  no->AddComponent<EscapeClose>()->closes = false;
  EXPECT_EQ(Chosen(), "none");
  close->GetComponent<eng::Button>()->interactable = true;
  close->SetActive(false);
  EXPECT_EQ(Chosen(), "none");
  // A way out with another name takes part through the mark.
  eng::Node* back = ButtonBox(page, "Return", {0, 400});
  EXPECT_EQ(Chosen(), "none");
  back->AddComponent<EscapeClose>();
  EXPECT_EQ(Chosen(), "Canvas/Page/Return");
  EXPECT_TRUE(CloseTopMostDialog());
  EXPECT_EQ(clicks["Canvas/Page/Return"], 1);
}

TEST_F(EscapeKeyTest, AControlOffTheScreenDoesNotCount) {
  eng::Node* page = Dim(canvas, "Page");
  ButtonBox(page, "Close", {1200, 0});
  EXPECT_EQ(Chosen(), "none");
}

}  // namespace
}  // namespace orl
