#include "game/book/book_dress_suit.h"

#include "engine/time/sequence.h"
#include "game/book/book_panel.h"
#include "game/core/game_lanuch.h"
#include "game/core/panel_controller.h"
#include "game/data/shared_types.h"
#include "game/dress/dress_item_mgr.h"
#include "game/dress/dress_panel.h"
#include "game/dress/dress_role.h"

namespace orl {

namespace {

constexpr const char* kRoomPanel = "RoomPanel";

eng::Sequence WearBookSuit(int32_t bookId) {
  PanelController& panels = PanelController::Instance();
  panels.Close(BookPanel::kTypeName);
  if (panels.IsOpen(DressPanel::kTypeName)) {
    DressItemMgr::Instance().ClearAll(false);
    co_await eng::NextFrame{};  // the removed pictures are gone before the suit goes on
    if (DressRole* role = DressRole::Instance()) role->CreateByBook(bookId);
  } else {
    panels.Close(kRoomPanel);
    panels.Open<DressPanel>({DressOpenType::Suit, bookId});
  }
}

}  // namespace

void DressBookSuit(int32_t bookId) { eng::StartSequence(GameLanuch::SequenceHost(), WearBookSuit(bookId)); }

}  // namespace orl
