/*
 * Puts a book's suit on as a sequence, since the path with an open dress screen spans two frames;
 * the other path passes the book id to a new screen.
 */
#include "engine/time/sequence.h"
#include "game/book/book_panel.h"
#include "game/core/game_root.h"
#include "game/core/panel_controller.h"
#include "game/data/shared_types.h"
#include "game/dress/dress_panel.h"

namespace orl {

namespace {

constexpr const char* kRoomPanel = "RoomPanel";

// The id is taken by value, so it stays valid across the wait.
eng::Sequence WearBookSuit(int32_t bookId) {
  PanelController& panels = PanelController::Instance();
  panels.Close(BookPanel::kTypeName);
  if (panels.IsOpen(DressPanel::kTypeName)) {
    DressPanel::TakeOffAll();
    co_await eng::NextFrame{};  // the removed pictures are gone before the suit goes on
    DressPanel::PutOnBook(bookId);
  } else {
    panels.Close(kRoomPanel);
    panels.Open<DressPanel>({DressOpenType::Suit, bookId});
  }
}

}  // namespace

void DressBookSuit(int32_t bookId) { eng::StartSequence(GameRoot::SequenceHost(), WearBookSuit(bookId)); }

}  // namespace orl
