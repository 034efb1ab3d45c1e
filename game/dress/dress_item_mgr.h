#pragma once
// The outfit rules: the single place where an item is put on, replaced or
// taken off. Which items exclude each other is decided by the table's
// sub-slot numbers: two worn items of one sub-slot never coexist, across
// categories too. A tap takes off at once and wears at the end of the frame
// (after it has been drawn); replacing or removing waits one frame more.
// Wear steps run on the root component, so they outlive the dress panel, and
// do nothing once their button is gone.
#include <memory>

#include "game/base/singleton.h"
#include "game/data/shared_types.h"

namespace orl {

class DressItem;

class DressItemMgr : public SingleTon<DressItemMgr> {
 public:
  // A tap on an item button.
  void OnClickDressItem(DressItem& button);
  // Takes off everything of `category` (never the body) and selects its take-off button.
  void ClearByType(BigEquipType category);
  // Takes off everything worn; the body only with `includeBody`.
  void ClearAll(bool includeBody);
  // Puts one item on at once, without waits and without the cross-category
  // rule (rebuilding a saved doll or a suit).
  void CreateByData(DressItem& button);
  // Takes one worn item off at once (never waits); its category's take-off
  // button is selected when nothing of it is left.
  void TakeOff(DressItem& worn);
  // True while a tap's wear step has not finished: the doll is between two looks.
  bool WearInFlight() const { return wearsInFlight_.use_count() > 1; }

 private:
  // Every running wear step holds a copy.
  std::shared_ptr<int> wearsInFlight_ = std::make_shared<int>(0);
};

// The take-off button of `category` (the button of DressPath[category].DeleteID),
// or null when there is none.
DressItem* TakeOffButton(BigEquipType category);
// Whether `button` is its category's take-off button.
bool IsTakeOffButton(const DressItem& button);

}  // namespace orl
