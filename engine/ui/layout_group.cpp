/*
 * Sizes and places the children of rows, columns and grids. Each group collects its participants
 * with LayoutChildren, then either reports the room they need or writes their rects through
 * SetChildAlongTopLeft. A linear group that controls a size asks PreferredSizeOf about each child,
 * which may call that child's own group, so a request can run down several nested levels.
 * Positions are kept from the top-left with y downwards until SetChildAlongTopLeft converts them.
 * The result of Arrange tells the layout pass whether anything still moved.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/layout_element.h"

namespace eng {

namespace {

// Relies on the enum values running row by row from the upper left, three to a row: value 5 gives
// 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
float AlignFraction(TextAnchor a, int axis) {
  const int i = static_cast<int>(a);
  // axis 0: left 0, centre 0.5, right 1; axis 1 (from the top): upper 0, middle 0.5, lower 1.
  return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

float SizeOf(const Node& n, int axis) {
  const Rect r = n.rect().rect();
  return axis == 0 ? r.width : r.height;
}

bool Near(float a, float b) { return std::fabs(a - b) < 0.001f; }
bool Near(Vec2 a, Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

}  // namespace

// The first enabled source wins, and each axis is decided alone: an element that sets just a width
// still lets a group or a text supply the height.
float PreferredSizeOf(const Node& node, int axis) {
  if (const auto* e = node.GetComponent<LayoutElement>(); e && e->enabled()) {
    const float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
    if (v >= 0) return v;
  }
  if (const auto* g = node.GetComponent<LayoutGroup>(); g && g->enabled()) return g->PreferredSize(axis);
  if (const auto* t = node.GetComponent<Text>(); t && t->enabled())
    return axis == 0 ? t->preferredWidth() : t->preferredHeight();
  return SizeOf(node, axis);
}

bool SetChildAlongTopLeft(Node& child, float x, float y, float w, float h) {
  RectTransform& rt = child.rect();
  bool changed = false;
  // With both anchors in one corner, sizeDelta is the size itself and anchoredPosition is the
  // pivot's offset from that corner.
  if (rt.anchorMin() != Vec2{0, 1} || rt.anchorMax() != Vec2{0, 1}) {
    rt.SetAnchors({0, 1}, {0, 1});
    changed = true;
  }
  const Vec2 pivot = rt.pivot();
  // The pivot's place, with y negated because the rect's y runs up: x 10, y 20, size 100 by 40 and
  // a centred pivot give (60, -40).
  const Vec2 pos{x + w * pivot.x, -(y + h * (1 - pivot.y))};
  // Differences below 0.001 are neither written nor reported, otherwise rounding noise would count
  // as movement and cause further layout passes.
  if (!Near(rt.sizeDelta(), {w, h})) { rt.SetSizeDelta({w, h}); changed = true; }
  if (!Near(rt.anchoredPosition(), pos)) { rt.SetAnchoredPosition(pos); changed = true; }
  return changed;
}

// The pointers are borrowed from the node's child list, so `out` must not outlive a change to it.
void LayoutGroup::LayoutChildren(std::vector<Node*>& out) const {
  out.clear();
  for (const auto& c : node().children()) {
    if (!c->isAlive() || !c->activeSelf()) continue;
    if (const auto* e = c->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
    out.push_back(c.get());
  }
}

// --- vertical and horizontal

float LinearLayoutGroup::PreferredSize(int axis) const {
  std::vector<Node*> kids;
  LayoutChildren(kids);
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float pad = axis == 0 ? static_cast<float>(padding.left + padding.right)
                              : static_cast<float>(padding.top + padding.bottom);
  float total = 0;
  for (Node* k : kids) {
    const float s = control ? PreferredSizeOf(*k, axis) : SizeOf(*k, axis);
    // Sizes add up along the main axis, while across it the largest child decides. A column of
    // heights 20, 30 and 40 with spacing 5 needs 90 + 10, plus padding.
    total = axis == mainAxis_ ? total + s : std::max(total, s);
  }
  // The empty check also keeps the unsigned size() - 1 from wrapping round.
  if (axis == mainAxis_ && !kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
  return pad + total;
}

bool LinearLayoutGroup::Arrange() {
  std::vector<Node*> kids;
  LayoutChildren(kids);
  if (kids.empty()) return false;
  const int m = mainAxis_, c = 1 - mainAxis_;
  const Rect r = node().rect().rect();
  const float padStart[2] = {static_cast<float>(padding.left), static_cast<float>(padding.top)};
  const float avail[2] = {r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

  std::vector<float> mainSize(kids.size());
  float total = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    mainSize[i] = control[m] ? PreferredSizeOf(*kids[i], m) : SizeOf(*kids[i], m);
    total += mainSize[i];
  }
  total += spacing * static_cast<float>(kids.size() - 1);
  const float extra = avail[m] - total;
  float slotExtra = 0;
  float pos = padStart[m];
  // Spare room is split equally. With 300 available, two children of 50 and spacing 10, 190 is
  // left and the share is 95: controlled children grow to 145, others stay at 50 inside a slot
  // widened by 95. If the children do not fit, they start at the padding and run over the far end.
  if (extra > 0 && expand[m]) {
    const float share = extra / static_cast<float>(kids.size());
    if (control[m]) for (float& s : mainSize) s += share;
    else slotExtra = share;
  } else if (extra > 0) {
    pos += extra * AlignFraction(childAlignment, m);
  }

  bool changed = false;
  for (size_t i = 0; i < kids.size(); ++i) {
    Node& k = *kids[i];
    float cross = SizeOf(k, c);
    // Across the main axis a child fills the room only when its size is both controlled and
    // expanded; otherwise the alignment places it.
    if (control[c]) cross = expand[c] ? avail[c] : PreferredSizeOf(k, c);
    const float crossPos = padStart[c] + (avail[c] - cross) * AlignFraction(childAlignment, c);
    const float mainPos = pos + slotExtra * AlignFraction(childAlignment, m);
    if (m == 1) changed |= SetChildAlongTopLeft(k, crossPos, mainPos, cross, mainSize[i]);
    else changed |= SetChildAlongTopLeft(k, mainPos, crossPos, mainSize[i], cross);
    pos += mainSize[i] + slotExtra + spacing;
  }
  return changed;
}

// --- grid

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
  const Rect r = node().rect().rect();
  columns = 1;
  rows = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = std::max(1, constraintCount);
      // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
      rows = std::max(1, (count + columns - 1) / columns);
      break;
    case Constraint::FixedRowCount:
      rows = std::max(1, constraintCount);
      columns = std::max(1, (count + rows - 1) / rows);
      break;
    case Constraint::Flexible: {
      const float width = r.width - padding.left - padding.right;
      const float step = cellSize.x + spacing.x;
      // One spacing is added to the width because the last column has none after it: width 320,
      // cells of 100 and spacing 10 give 330 / 110 = 3. The small bias keeps rounding from losing
      // a column that fits exactly.
      columns = step > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / step))) : 1;
      rows = std::max(1, (count + columns - 1) / columns);
      break;
    }
  }
}

float GridLayoutGroup::PreferredSize(int axis) const {
  std::vector<Node*> kids;
  LayoutChildren(kids);
  int cols = 1, rows = 1;
  GridShape(static_cast<int>(kids.size()), cols, rows);
  // GridShape reports at least one row and column; without children just the padding should
  // remain.
  if (kids.empty()) rows = cols = 0;
  if (axis == 0) {
    const int used = std::min<int>(cols, static_cast<int>(kids.size()));
    return padding.left + padding.right + used * cellSize.x + std::max(0, used - 1) * spacing.x;
  }
  return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

bool GridLayoutGroup::Arrange() {
  std::vector<Node*> kids;
  LayoutChildren(kids);
  if (kids.empty()) return false;
  const int n = static_cast<int>(kids.size());
  int cols = 1, rows = 1;
  GridShape(n, cols, rows);
  // Alignment moves the block of columns in use, not the full grid: 2 cells of 100 centred in a
  // width of 500 start at 150, even if 5 columns would fit.
  const int usedCols = std::min(cols, n);
  const Rect r = node().rect().rect();
  const float availW = r.width - padding.left - padding.right;
  const float availH = r.height - padding.top - padding.bottom;
  const float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
  const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  const float x0 = padding.left + (availW - blockW) * AlignFraction(childAlignment, 0);
  const float y0 = padding.top + (availH - blockH) * AlignFraction(childAlignment, 1);
  bool changed = false;
  for (int i = 0; i < n; ++i) {
    const int col = i % cols, row = i / cols;
    changed |= SetChildAlongTopLeft(*kids[i], x0 + col * (cellSize.x + spacing.x),
                                    y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
  }
  return changed;
}

}  // namespace eng
