#pragma once
// Arranges the active children of a node: in a column (VerticalLayoutGroup),
// in a row (HorizontalLayoutGroup) or in a grid of equal cells
// (GridLayoutGroup). Inactive children take no room. Layout runs in the layout
// pass (LayoutRebuilder), not in Update.
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/ui/text.h"

namespace eng {

class Node;

struct Padding {
  int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children; true when anything moved or changed size.
  virtual bool Arrange() = 0;
  // The size the children need, padding included (axis 0 width, 1 height).
  virtual float PreferredSize(int axis) const = 0;

  // The children taking part in the layout, in order.
  void LayoutChildren(std::vector<Node*>& out) const;

  uint64_t lastSignature = 0;  // the layout pass's dirty check
};

// Shared by the vertical and horizontal groups.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  bool Arrange() override;
  float PreferredSize(int axis) const override;

 protected:
  explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  int mainAxis_;  // 0: a row, 1: a column
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  bool Arrange() override;
  float PreferredSize(int axis) const override;

  // Columns and rows used for `count` children in the current rect.
  void GridShape(int count, int& columns, int& rows) const;
};

// The preferred size of a node along an axis: a LayoutElement's override, a
// layout group's need, a text's preferred size, or else its current size.
float PreferredSizeOf(const Node& node, int axis);

// Places a child at (x, y) from its parent's top-left (y downwards) with size
// (w, h), anchored top-left; true if anything changed.
bool SetChildAlongTopLeft(Node& child, float x, float y, float w, float h);

}  // namespace eng
