#pragma once
// One suit card of the suit book (an entry, not a component): the card node,
// its book row, the watch-a-video button "ToBuy" with its progress text and
// the dress-this-suit button "OneDress". A card is either locked ("ToBuy"
// shown) or unlocked ("OneDress" shown), and goes from locked to unlocked once.
#include <cstdint>

#include "engine/scene/object.h"
#include "game/data/records.h"

namespace eng {
class Node;
}

namespace orl {

class BookItem {
 public:
  // Builds the card on `node` (a "Prefabs/Suit/BookItem" copy) for book
  // `bookId`: picture, buttons, texts, and the unlocked look once enough
  // videos were watched.
  BookItem(eng::Node& node, int32_t bookId);

  // Shows the card as unlocked: "ToBuy" hidden, "OneDress" shown.
  void SetAlreadyBuy();
  // Plays a rewarded video ("suit"); a video watched to the reward counts one step.
  void ToBuy();
  // Rewrites the progress text from the stored count of watched videos.
  void ShowProgress();
  // The unlock pulse of "OneDress": up to 1.3 and back, ten times.
  void PulseOneDress();

  int32_t bookId() const { return m_table.ID; }
  bool unlocked() const { return unlocked_; }
  eng::Node* node() const { return node_.Get(); }
  eng::Node* toBuyNode() const { return toBuy_.Get(); }
  eng::Node* OneDress() const { return oneDress_.Get(); }

  BookJsonObject m_table;

 private:
  eng::Handle<eng::Node> node_;
  eng::Handle<eng::Node> toBuy_;
  eng::Handle<eng::Node> oneDress_;
  bool unlocked_ = false;
};

}  // namespace orl
