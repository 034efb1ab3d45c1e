/*
 * Checks where layout groups place and size their children, in canvas units worked out by hand.
 * Each test builds a list of boxes, sets the group's fields, and calls
 * LayoutRebuilder::RebuildAll, after which positions and sizes can be read. Positions are compared
 * as edges measured from the parent's top or left, so the results do not depend on pivots. Later
 * changes, such as hiding a child, take effect in the checks after another rebuild.
 */
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::test {
namespace {

// Column() builds the list that TopOf() measures and keeps it in `list`, which each further call
// overwrites. Force-expand is turned off there, so children pack together and spare space stays
// free unless a test turns it on again.
class LayoutTest : public UiFixture {
 protected:
  // A 300 x 600 column, top-left anchored children of 100 x 50.
  VerticalLayoutGroup* Column(int children) {
    list = Box(canvasNode, "List", {0, 0}, {300, 600});
    auto* g = list->AddComponent<VerticalLayoutGroup>();
    g->childForceExpandHeight = false;
    g->childForceExpandWidth = false;
    for (int i = 0; i < children; ++i) Box(list, "Item" + std::to_string(i), {0, 0}, {100, 50});
    return g;
  }
  // Top edge of a child in the parent's space, measured downwards from the parent's top.
  float TopOf(Node* child) {
    const Rect pr = child->parent()->rect().rect();
    const Vec3 p = child->rect().localPosition();
    const Rect r = child->rect().rect();
    // y grows upwards, so a top edge is y plus height. With the parent's top at 0 and the child's
    // top at -65, the result is 65.
    return (pr.y + pr.height) - (p.y + r.y + r.height);
  }
  Node* list = nullptr;
};

TEST_F(LayoutTest, ColumnPacksOnlyActiveChildrenAndRepacksWhenOneIsHidden) {
  auto* g = Column(4);
  g->spacing = 10;
  g->padding.top = 5;
  LayoutRebuilder::RebuildAll(scene);
  // Each item takes 50 plus 10 spacing, after 5 of padding: 5, 65, 125, 185.
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(TopOf(list->child(i)), 5 + i * 60.0f) << i;

  list->child(1)->SetActive(false);
  // The return value is above zero when something was laid out, so hiding a child alone is enough
  // to trigger a new layout.
  EXPECT_GT(LayoutRebuilder::RebuildAll(scene), 0);
  EXPECT_FLOAT_EQ(TopOf(list->child(0)), 5);
  EXPECT_FLOAT_EQ(TopOf(list->child(2)), 65);  // moved up into the hidden one's place
  EXPECT_FLOAT_EQ(TopOf(list->child(3)), 125);

  list->child(1)->SetActive(true);
  LayoutRebuilder::RebuildAll(scene);
  EXPECT_FLOAT_EQ(TopOf(list->child(3)), 185);
}

TEST_F(LayoutTest, NothingIsLaidOutAgainWhileNothingChanged) {
  Column(3);
  EXPECT_GT(LayoutRebuilder::RebuildAll(scene), 0);
  // The version tells whether the child's rect was written to, which catches a rewrite with equal
  // values that a position check would miss.
  const unsigned v = list->child(2)->rect().version();
  EXPECT_EQ(LayoutRebuilder::RebuildAll(scene), 0);
  EXPECT_EQ(list->child(2)->rect().version(), v);
}

TEST_F(LayoutTest, ChildAlignmentAndCrossAxisPlacement) {
  struct Case { TextAnchor anchor; float top; float left; };
  // 3 children x 50 in a 600 column: 450 free; 300 wide, children 100: 200 free.
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},
                        {TextAnchor::MiddleCenter, 225, 100},
                        {TextAnchor::LowerRight, 450, 200}};
  for (const Case& c : cases) {
    // Each case gets its own column, so no alignment carries over from the one before.
    auto* g = Column(3);
    g->childAlignment = c.anchor;
    LayoutRebuilder::RebuildAll(scene);
    Node* first = list->child(0);
    EXPECT_FLOAT_EQ(TopOf(first), c.top) << static_cast<int>(c.anchor);
    const Rect pr = list->rect().rect();
    // Left edge of the child less that of the parent, both in the parent's space.
    EXPECT_FLOAT_EQ(first->rect().localPosition().x + first->rect().rect().x - pr.x, c.left);
    scene.Destroy(list);
  }
}

TEST_F(LayoutTest, ControlledChildrenExpandToFillTheColumn) {
  auto* g = Column(2);
  g->childControlHeight = true;
  g->childControlWidth = true;
  g->childForceExpandHeight = true;
  g->childForceExpandWidth = true;
  // The first two values are the left and right padding: they narrow the width to 280 and leave
  // the top at 0.
  g->padding = {10, 10, 0, 0};
  LayoutRebuilder::RebuildAll(scene);
  // Preferred 50 each, 500 spare shared out: 300 each; width 300 - 20 padding.
  EXPECT_FLOAT_EQ(list->child(0)->rect().rect().height, 300);
  EXPECT_FLOAT_EQ(list->child(1)->rect().rect().width, 280);
  EXPECT_FLOAT_EQ(TopOf(list->child(1)), 300);
}

TEST_F(LayoutTest, RowPlacesLeftToRight) {
  Node* row = Box(canvasNode, "Row", {0, 0}, {500, 100});
  auto* g = row->AddComponent<HorizontalLayoutGroup>();
  g->childForceExpandWidth = false;
  g->spacing = 5;
  g->padding.left = 20;
  for (int i = 0; i < 3; ++i) Box(row, "c", {0, 0}, {40, 40});
  LayoutRebuilder::RebuildAll(scene);
  const float left0 = row->rect().rect().x;
  for (int i = 0; i < 3; ++i) {
    Node* c = row->child(i);
    // The step is 40 plus 5 spacing, after 20 of padding: 20, 65, 110.
    EXPECT_FLOAT_EQ(c->rect().localPosition().x + c->rect().rect().x - left0, 20 + i * 45.0f);
  }
}

TEST_F(LayoutTest, GridFillsRowsByColumnCount) {
  Node* gridNode = Box(canvasNode, "Grid", {0, 0}, {350, 400});
  auto* g = gridNode->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 80};
  g->spacing = {10, 20};
  // The boxes start as 1 x 1 so that a width of 100 later can only have come from cellSize.
  for (int i = 0; i < 7; ++i) Box(gridNode, "cell", {0, 0}, {1, 1});
  gridNode->child(0)->SetActive(false);  // six take part: two rows of three
  int cols = 0, rows = 0;
  g->GridShape(6, cols, rows);
  // The division is rounded down: 360 / 110 = 3.27 gives 3. One spacing is added to the width
  // because the last column has none after it.
  EXPECT_EQ(cols, 3);  // (350 + 10) / 110
  EXPECT_EQ(rows, 2);
  LayoutRebuilder::RebuildAll(scene);
  Node* fifth = gridNode->child(5);  // index 4 among the active: row 1, column 1
  const Rect pr = gridNode->rect().rect();
  // Column 1 starts one cell and one gap in, 100 + 10; row 1 likewise starts at 80 + 20.
  EXPECT_FLOAT_EQ(fifth->rect().localPosition().x + fifth->rect().rect().x - pr.x, 110);
  EXPECT_FLOAT_EQ(TopOf(fifth), 100);
  EXPECT_FLOAT_EQ(fifth->rect().rect().width, 100);

  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  g->GridShape(6, cols, rows);
  EXPECT_EQ(rows, 3);
  // Axis 1 is the vertical one: three rows of 80 with two gaps of 20 make 280.
  EXPECT_FLOAT_EQ(g->PreferredSize(1), 3 * 80 + 2 * 20);
}

TEST_F(LayoutTest, FitterSizesScrollContentToItsList) {
  auto* g = Column(5);
  g->spacing = 10;
  g->padding.top = g->padding.bottom = 8;
  // The fitter sits on the same node as the group and takes its height from what the group
  // prefers, in place of the 600 set by Column().
  auto* fit = list->AddComponent<ContentSizeFitter>();
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::RebuildAll(scene);
  // Padding 8 + 8, five items and four gaps: 306. With one hidden, an item and a gap go: 246.
  EXPECT_FLOAT_EQ(list->rect().rect().height, 16 + 5 * 50 + 4 * 10);
  list->child(4)->SetActive(false);
  LayoutRebuilder::RebuildAll(scene);
  EXPECT_FLOAT_EQ(list->rect().rect().height, 16 + 4 * 50 + 3 * 10);
  // The items stay packed from the (new) top.
  EXPECT_FLOAT_EQ(TopOf(list->child(0)), 8);
}

}  // namespace
}  // namespace eng::test
