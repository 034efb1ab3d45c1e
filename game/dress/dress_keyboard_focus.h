#pragma once
// The dress screen from the keyboard. Left and Right open the previous or next
// category tab (round the strip), Down walks from the open tab into its item
// grid and on in reading order, Up walks back to the tab, and Enter or Return
// puts the item in focus on, pressing it as a click does (an item already on
// stays on; the grid's take-off button takes its category off). A frame
// follows the focus from the first key on, the tab strip and the item list scroll to
// keep it in sight, and a pointer press hides it until the next key. F1 opens
// the shortcuts window.
//
// Keys count only while the dress screen is on top: F1 while its fold handle
// can be reached, the arrows and Enter while its tab strip can be (no dialog,
// window or mixer over it, the catalogue not folded away).
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Node;
}  // namespace eng

namespace orl {

class DressHorizontalItem;
class DressItem;
class DressVerticalItem;

// The tabs in the strip's order and the listed item buttons of a column in
// the grid's reading order: the order the arrow keys walk.
std::vector<DressHorizontalItem*> TabFocusOrder();
std::vector<DressItem*> ItemFocusOrder(const DressVerticalItem& column);

class DressKeyboardFocus : public eng::Component {
 public:
  // Adds the keyboard to the dress screen's root `panel`; `frame` is the
  // focus frame's node (moved onto whatever has the focus).
  static DressKeyboardFocus& Attach(eng::Node& panel, eng::Node& frame);

  // The item button in focus, or null while the open tab has it.
  DressItem* focusedItem() const { return item_.Get(); }
  // The node the frame stands on now (a tab or an item), or null while hidden.
  eng::Node* FrameTarget() const;

  // What the keys do.
  void StepTab(int step);
  void StepItem(int step);
  void PressFocused();

  void Update() override;

 private:
  bool CatalogueOnTop() const;
  bool ScreenOnTop() const;
  // The frame onto the focus, scrolled into sight.
  void ShowFrame();
  void HideFrame();

  eng::Handle<eng::Node> frame_;
  eng::Handle<eng::Node> strip_;  // the tab strip, what must be reachable for the arrows
  eng::Handle<eng::Node> foldHandle_;
  eng::Handle<DressItem> item_;
  int openCategory_ = -1;  // the tab the focus was last on; another one open resets it
};

}  // namespace orl
