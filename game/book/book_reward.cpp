#include "game/book/book_panel.h"

#include <algorithm>
#include <string>

#include "game/book/book_item.h"
#include "game/core/panel_controller.h"
#include "game/core/toast_tip.h"
#include "game/data/common_data.h"
#include "game/data/event_temp_data.h"
#include "game/dress/dress_panel.h"
#include "game/services/analytics.h"

namespace orl {

namespace {

constexpr int kUnlockedToast = 10054;

}  // namespace

void OnBookVideoWatched(int32_t bookId) {
  auto& data = CommonData::Instance();
  const BookJsonObject& book = data.BookTable.at(bookId);
  GameData& progress = data.GameData();

  // 1. One more video; the card shows the new count.
  const bool wasUnlocked = progress.GetBookSuit(bookId) >= book.AdvUnlockNum;
  progress.SetBookSuit(bookId);
  BookItem* card = BookPanel::Entry(bookId);
  if (card) card->ShowProgress();

  // 2. Still short of the number, or unlocked before: nothing more.
  if (wasUnlocked || progress.GetBookSuit(bookId) < book.AdvUnlockNum) return;

  // 3. Unlocked: the card flips and pulses; a toast congratulates.
  if (card) {
    card->SetAlreadyBuy();
    card->PulseOneDress();
  }
  PanelController::Instance().Open<ToastTip>({ToastType::LangID, kUnlockedToast});
  // 4, 5. Its items appear now in an open dress screen and in every later one.
  DressPanel::RevealItems(book.group.suitId);
  const auto unlocked = progress.GetADSDressSuit();
  if (std::find(unlocked.begin(), unlocked.end(), bookId) == unlocked.end()) progress.SetADSDressSuit(bookId);
  // 6. Reports.
  TrackEvent("ADBookUnlock", {{"ADBook", int64_t{bookId}}});
  auto& flags = EventTempData::Instance();
  flags.SetSuitUnlockNum(flags.SuitUnlockNum() + 1);
}

}  // namespace orl
