/*
 * Checks node lookup, destruction, activation and sibling order on a bare Scene, then canvas
 * layout and coordinate conversion, and last the HTML colour parser. A component that appends to a
 * log turns the lifecycle hooks into an ordered list of strings. The layout tests share a fixture
 * with a camera, a canvas and its scaler, vary the global Screen size, and read results straight
 * after a change, with no frame loop in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

using namespace eng;

namespace {

// Writes its hook calls as tag:Hook into a log the test owns. Declare the log before the Scene:
// locals die in reverse order, so hooks run during the Scene's teardown still find it alive.
struct Recorder : Component {
  std::vector<std::string>* log;
  std::string tag;
  Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
  void Awake() override { log->push_back(tag + ":Awake"); }
  void OnEnable() override { log->push_back(tag + ":OnEnable"); }
  void OnDisable() override { log->push_back(tag + ":OnDisable"); }
  void OnDestroy() override { log->push_back(tag + ":OnDestroy"); }
};

TEST(Scene, FindByPathWithOccurrenceAndGlobalName) {
  Scene scene;
  Node* root = scene.CreateNode("CanvasRoot");
  Node* canvas = root->CreateChild("Canvas");
  canvas->CreateChild("Item");
  Node* second = canvas->CreateChild("Item");
  second->CreateChild("Label");
  Node* hidden = canvas->CreateChild("Hidden");
  hidden->SetActive(false);

  // Occurrences count from zero among siblings of the same name, so Item[1] is the second Item and
  // Item[2] below finds nothing.
  EXPECT_EQ(root->Find("Canvas/Item[1]/Label"), second->child(0));
  EXPECT_EQ(scene.FindPath("CanvasRoot/Canvas/Hidden"), hidden);  // paths find inactive nodes
  EXPECT_EQ(root->Find("Canvas/Item[2]"), nullptr);
  EXPECT_EQ(scene.FindGlobal("CanvasRoot"), root);
  EXPECT_EQ(scene.FindGlobal("Hidden"), nullptr);  // global lookup skips inactive nodes
  EXPECT_EQ(second->child(0)->Path(), "CanvasRoot/Canvas/Item/Label");
}

TEST(Scene, DestroyDetachesAtOnceAndReleasesLater) {
  std::vector<std::string> log;
  Scene scene;
  Node* parent = scene.CreateNode("P");
  Node* child = parent->CreateChild("C");
  child->AddComponent<Recorder>(&log, "c");
  Handle<Node> handle = child;

  scene.Destroy(child);
  // The handle tests false as soon as Destroy returns, while the component's OnDestroy waits for
  // ReleaseDestroyed.
  EXPECT_FALSE(handle);
  EXPECT_EQ(parent->childCount(), 0u);
  EXPECT_EQ(parent->Find("C"), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));  // not yet released
  scene.ReleaseDestroyed();
  EXPECT_EQ(log.back(), "c:OnDestroy");
}

TEST(Scene, ActivationDrivesEnableAndDisableThroughTheSubtree) {
  std::vector<std::string> log;
  Scene scene;
  Node* a = scene.CreateNode("A");
  a->SetActive(false);
  Node* b = a->CreateChild("B");
  b->AddComponent<Recorder>(&log, "b");
  EXPECT_TRUE(log.empty());  // Awake waits until the node is active
  a->SetActive(true);
  a->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"b:Awake", "b:OnEnable", "b:OnDisable"}));
}

TEST(Scene, SiblingIndexMovesAndClamps) {
  Scene scene;
  Node* p = scene.CreateNode("P");
  Node* a = p->CreateChild("a");
  Node* b = p->CreateChild("b");
  Node* c = p->CreateChild("c");
  a->SetAsLastSibling();
  EXPECT_EQ(p->child(0), b);
  EXPECT_EQ(p->child(2), a);
  // The order goes from a,b,c to b,c,a after the move above; index -5 clamps to 0 and gives c,b,a,
  // which leaves a at index 2.
  c->SetSiblingIndex(-5);
  EXPECT_EQ(p->child(0), c);
  EXPECT_EQ(a->GetSiblingIndex(), 2);
}

class CanvasFixture : public ::testing::Test {
 protected:
  // Screen is global and the tests below overwrite it, so the window is put back to the reference
  // size before each one.
  void SetUp() override {
    Screen::width = 1920;
    Screen::height = 1080;
    cameraNode = scene.CreateNode("Main Camera");
    camera = cameraNode->AddComponent<Camera>();
    canvasNode = scene.CreateNode("Canvas");
    canvas = canvasNode->AddComponent<Canvas>();
    scaler = canvasNode->AddComponent<CanvasScaler>();
  }
  Scene scene;
  Node* cameraNode;
  Camera* camera;
  Node* canvasNode;
  Canvas* canvas;
  CanvasScaler* scaler;
};

TEST_F(CanvasFixture, AnchorsPlaceChildrenAtTwoCanvasSizes) {
  Node* stretched = canvasNode->CreateChild("Stretch");
  stretched->rect().SetAnchors({0, 0}, {1, 1});
  // With spread anchors the size delta adds to the anchored span: 1920 - 40 gives 1880, a margin
  // of 20 on either side.
  stretched->rect().SetSizeDelta({-40, -20});  // 20 / 10 margins
  Node* corner = canvasNode->CreateChild("TopRight");
  corner->rect().SetAnchors({1, 1}, {1, 1});
  corner->rect().SetPivot({1, 1});
  corner->rect().SetSizeDelta({200, 100});
  corner->rect().SetAnchoredPosition({-10, -10});

  struct Case { int w, h; float match; Vec2 canvas; };
  // Match 0 scales by width: 1280 / 1920 is 2/3, so 960 pixels of height become 1440 units. Match
  // 1 scales by height: 960 / 1080 is 8/9, so 1280 pixels become 1440 units.
  for (Case c : {Case{1920, 1080, 0, {1920, 1080}}, Case{1280, 960, 0, {1920, 1440}},
                 Case{1280, 960, 1, {1440, 1080}}}) {
    Screen::width = c.w;
    Screen::height = c.h;
    scaler->matchWidthOrHeight = c.match;
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
    EXPECT_NEAR(canvas->canvasSize().x, c.canvas.x, 0.01);
    EXPECT_NEAR(canvas->canvasSize().y, c.canvas.y, 0.01);
    const Rect r = stretched->rect().rect();
    EXPECT_NEAR(r.width, c.canvas.x - 40, 0.01);
    EXPECT_NEAR(r.height, c.canvas.y - 20, 0.01);
    // The top-right child's top-right corner sits 10 units inside the canvas corner.
    const Vec3 p = corner->rect().localPosition();
    EXPECT_NEAR(p.x, c.canvas.x / 2 - 10, 0.01);
    EXPECT_NEAR(p.y, c.canvas.y / 2 - 10, 0.01);
  }
}

TEST_F(CanvasFixture, ExpandShowsTheWholeReferenceAreaAtEveryWindowShape) {
  // The window's shape picks the match, again at every size: the canvas always
  // holds the 1920x1080 reference area, with the spare room on one axis only.
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  // A blend value, so that using it by mistake would miss the exact 0 or 1 expected from
  // EffectiveMatch.
  scaler->matchWidthOrHeight = 0.5f;  // not used by Expand
  struct Case { int w, h; float match; Vec2 canvas; };
  // The axis with the smaller window-to-reference ratio sets the scale. 1600x600 has 0.833 against
  // 0.556, so height wins and the width becomes 1600 / 0.5556 = 2880. Equal ratios, as at
  // 1280x720, report 0, while one extra pixel at 1921x1080 tips the match to 1.
  const Case cases[] = {
      {1280, 720, 0, {1920, 1080}},  {1920, 1080, 0, {1920, 1080}}, {1920, 1200, 0, {1920, 1200}},
      {1024, 768, 0, {1920, 1440}},  {1600, 600, 1, {2880, 1080}},  {1080, 1920, 0, {1920, 3413.33f}},
      {2560, 1600, 0, {1920, 1200}}, {3440, 1440, 1, {2580, 1080}}, {1921, 1080, 1, {1921, 1080}},
      {320, 180, 0, {1920, 1080}},   {1, 1, 0, {1920, 1920}},
  };
  for (const Case& c : cases) {
    Screen::width = c.w;
    Screen::height = c.h;
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    EXPECT_EQ(scaler->EffectiveMatch(), c.match);
    const Vec2 size = canvas->canvasSize();
    EXPECT_NEAR(size.x, c.canvas.x, 0.02);
    EXPECT_NEAR(size.y, c.canvas.y, 0.02);
    // The reference area fits, touching the window on at least one axis.
    EXPECT_GE(size.x, 1920 - 0.01f);
    EXPECT_GE(size.y, 1080 - 0.01f);
    EXPECT_TRUE(std::fabs(size.x - 1920) < 0.02f || std::fabs(size.y - 1080) < 0.02f);
  }
}

TEST_F(CanvasFixture, WorldScreenAndCanvasAgree) {
  // 10 world units show 1080 reference pixels: half a unit is 54 pixels.
  Node* a = canvasNode->CreateChild("A");
  a->rect().SetAnchoredPosition({54, 0});
  EXPECT_NEAR(a->rect().position().x, 0.5f, 1e-4);
  const Vec3 screen = camera->WorldToScreenPoint(a->rect().position());
  EXPECT_NEAR(screen.x, 960 + 54, 1e-3);
  EXPECT_NEAR(screen.y, 540, 1e-3);
  const Vec3 back = camera->ScreenToWorldPoint(screen);
  EXPECT_NEAR(back.x, 0.5f, 1e-4);
}

TEST_F(CanvasFixture, ReparentKeepsWorldPositionOrLocalPlacement) {
  Node* from = canvasNode->CreateChild("From");
  from->rect().SetAnchoredPosition({100, 50});
  from->rect().SetLocalScale({2, 2, 1});
  Node* to = canvasNode->CreateChild("To");
  to->rect().SetAnchoredPosition({-300, 0});
  to->rect().SetLocalRotationZ(90);
  Node* item = from->CreateChild("Item");
  item->rect().SetAnchoredPosition({10, 0});
  const Vec3 before = item->rect().position();

  // In canvas units item sits at (100 + 2 * 10, 50) = (120, 50). Staying there under To, which is
  // turned and has scale 1, takes a new local position and a local scale of 2.
  item->SetParent(to, true);
  const Vec3 after = item->rect().position();
  EXPECT_NEAR(after.x, before.x, 1e-4);
  EXPECT_NEAR(after.y, before.y, 1e-4);
  EXPECT_NEAR(item->rect().lossyScale().x, 2 * canvasNode->rect().lossyScale().x, 1e-5);

  // Without the world flag the local numbers carry over, so local x under From equals the one held
  // under To, computed here from the saved world point.
  item->SetParent(from, false);
  EXPECT_NEAR(item->rect().localPosition().x, to->rect().WorldToLocal().Apply(before.xy()).x, 1e-2);
}

// Cached rectangles and matrices follow every change above them: after each
// change, a deep node read before it agrees with a twin built afresh.
TEST_F(CanvasFixture, CachedPlacementFollowsChangesAbove) {
  struct Placement { Vec2 pos{0, 0}, size{0, 0}, anchorMax{1, 1}; float rotation = 0; };
  auto build = [&](const Placement (&chain)[3]) {
    Node* n = canvasNode;
    for (const Placement& p : chain) {
      n = n->CreateChild("Link");
      n->rect().SetAnchors({0, 0}, p.anchorMax);
      n->rect().SetSizeDelta(p.size);
      n->rect().SetAnchoredPosition(p.pos);
      n->rect().SetLocalRotationZ(p.rotation);
    }
    return n;
  };
  Placement chain[3] = {{{10, 0}, {-100, -50}}, {{0, 20}, {-10, -10}, {0.5f, 1}}, {{5, 5}, {0, 0}}};
  Node* deep = build(chain);
  // The twin is made after the change, so it has nothing cached from before. Comparing also reads
  // deep, which fills its cache for the next change to outdate. Both run the same arithmetic,
  // hence exact equality.
  auto agrees = [&](const char* what) {
    Node* twin = build(chain);
    const Rect a = deep->rect().rect(), b = twin->rect().rect();
    const Vec3 pa = deep->rect().position(), pb = twin->rect().position();
    EXPECT_EQ(a.width, b.width) << what;
    EXPECT_EQ(a.height, b.height) << what;
    EXPECT_EQ(pa.x, pb.x) << what;
    EXPECT_EQ(pa.y, pb.y) << what;
    Destroy(twin->parent()->parent());
  };
  agrees("as built");
  Node* top = deep->parent()->parent();
  // The assignment inside the argument updates the recipe too, so the next twin is built with the
  // value the live node gets.
  top->rect().SetAnchoredPosition(chain[0].pos = {-40, 30});
  agrees("top moved");
  top->rect().SetLocalRotationZ(chain[0].rotation = 30);
  agrees("top turned");
  deep->parent()->rect().SetSizeDelta(chain[1].size = {-200, 40});
  agrees("middle resized");
  // No node is called here, so the layout has to notice the new width when it is next read.
  Screen::width = 1280;
  agrees("screen narrowed");
  cameraNode->rect().SetAnchoredPosition({3, 1});
  agrees("camera moved");
  scaler->matchWidthOrHeight = 1;
  agrees("scaler matches the height");
}

TEST(Color, ParsesHtmlColours) {
  // Six digits leave alpha at 1, and hex 80 is 128. Text that does not parse, such as a lone # or
  // a digit G, gives an empty result.
  EXPECT_EQ(Color::FromHtml("#FF8000"), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_FALSE(Color::FromHtml("#"));
  EXPECT_FALSE(Color::FromHtml("#12345G"));
  EXPECT_EQ(Color::FromHtml("red"), (Color{1, 0, 0, 1}));
}

}  // namespace
