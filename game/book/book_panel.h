#pragma once
// The suit book: a window listing the suits of the book table as cards. A
// locked card offers rewarded videos until its suit is unlocked; an unlocked
// card puts its suit on the doll. Opened from the dress screen (argument 111)
// and from the room screen (222); rebuilt on every opening.
#include <cstdint>
#include <map>
#include <memory>

#include "game/book/book_item.h"
#include "game/core/panel_base.h"

namespace eng {
struct LayoutTemplate;
}

namespace orl {

class BookPanel : public PanelBase {
  ORL_PANEL(BookPanel)
 public:
  // Who opened the book (the first open argument).
  static constexpr int kFromDress = 111;
  static constexpr int kFromRoom = 222;

  // The card of `bookId` in the open book, or null (no book open, or no such card).
  static BookItem* Entry(int32_t bookId);

  // Book id -> its card, in table order of creation.
  std::map<int32_t, BookItem> BookDict;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelArgs& para) override;

 private:
  std::shared_ptr<const eng::LayoutTemplate> itemTemplate_;
};

// The book's two steps that other screens hand suits to.
//
// The reward of one rewarded video watched for a suit: the count goes up; the
// video that reaches the suit's number unlocks it (for good: its items are
// listed by every dress screen from now on, at once in an open one). Runs
// whether or not the book is still open, so a watched video is never lost;
// the open book's card follows.
void OnBookVideoWatched(int32_t bookId);
// Dress-this-suit: closes the book and puts the suit on the doll of the open
// dress screen (everything but the body comes off first), or, without one,
// leaves the room screen for a new doll wearing the suit. Runs on the root
// component, so it outlives the book.
void DressBookSuit(int32_t bookId);

}  // namespace orl
