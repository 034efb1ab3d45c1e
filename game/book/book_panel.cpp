#include "game/book/book_panel.h"

#include <string>

#include "engine/assets/layout.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/core/required.h"
#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/data/event_temp_data.h"
#include "game/services/analytics.h"

namespace orl {

namespace {

constexpr const char* kItemLayout = "Prefabs/Suit/BookItem";
constexpr const char* kContentPath = "BG/SuitPanel/Scroll View/Viewport/mask2d/Content";
constexpr int kHeadText = 10012;

}  // namespace

BookItem* BookPanel::Entry(int32_t bookId) {
  auto* book = static_cast<BookPanel*>(PanelController::Instance().Registered(kTypeName));
  if (!book || book->isCaching) return nullptr;
  auto it = book->BookDict.find(bookId);
  return it == book->BookDict.end() ? nullptr : &it->second;
}

void BookPanel::OnInit() {
  layoutPath = "Panel/BookPanel";
  panelOrder = PanelOrder::CanvasWindows;
  cacheType = CacheType::RealTime;
  itemTemplate_ = RequirePrefab(kItemLayout);
}

void BookPanel::Inited() {
  // 1. The close button; the first close of the book is reported once.
  OnClick("BG/Close", [this] {
    Close();
    auto& flags = EventTempData::Instance();
    TrackFirstTime("Orlaine_FirstCloseBookBtn", [&] { return flags.Event_IsFirstClickCloseBookBtn(); },
                   [&](bool v) { flags.SetEvent_IsFirstClickCloseBookBtn(v); });
  });

  // 2. One card per suit row, in table order; Dress and Room rows are not suits of the book.
  auto& data = CommonData::Instance();
  eng::Node& content = Child(kContentPath);
  for (const auto& [id, row] : data.BookTable) {
    if (row.isSuit != SuitType::Suit) continue;
    eng::Node* card = eng::Layouts::Instantiate(*itemTemplate_, content);
    BookDict.try_emplace(id, *card, id);
  }

  // 3. Suits that belong to an owned dress suit are unlocked without videos.
  for (int32_t suitId : data.GameData().GetDressSuit()) {
    auto suit = data.SuitTable.find(suitId);
    if (suit == data.SuitTable.end()) continue;
    for (int32_t bookId : suit->second.group.suitId) {
      auto book = data.BookTable.find(bookId);
      if (book == data.BookTable.end() || book->second.isSuit != SuitType::Suit) continue;
      if (auto card = BookDict.find(bookId); card != BookDict.end()) card->second.SetAlreadyBuy();
    }
  }

  // 4. The head.
  SetLangText("BG/Head/Text", kHeadText);
}

void BookPanel::OnShow(const PanelArgs& para) {
  const bool fromDress = !para.empty() && ArgInt(para, 0) == kFromDress;
  TrackEvent("BookPanel", {{"BookPanel", std::string(fromDress ? "Dress" : "DIY")}});
}

}  // namespace orl
