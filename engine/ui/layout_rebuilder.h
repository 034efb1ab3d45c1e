#pragma once
// The layout pass: the host calls RebuildAll before drawing. Only groups and
// fitters whose inputs changed (their rect, their children's rects, active
// flags or texts) are laid out again; children before parents, so a fitted
// list inside a scroll view is sized before the view uses it.
namespace eng {

class Scene;

class LayoutRebuilder {
 public:
  // Returns how many groups or fitters were laid out.
  static int RebuildAll(Scene& scene);
};

}  // namespace eng
