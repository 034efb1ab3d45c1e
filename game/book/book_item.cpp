#include "game/book/book_item.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/book/book_panel.h"
#include "game/base/guarded.h"
#include "game/core/loader.h"
#include "game/core/required.h"
#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/data/language_manager.h"
#include "game/services/ads.h"

namespace orl {

namespace {

constexpr const char* kItemLayout = "Prefabs/Suit/BookItem";
constexpr const char* kBookArchive = "book";
constexpr const char* kStimulateID = "suit";
constexpr int kProgressText = 10053;
constexpr int kToBuyText = 10034;
constexpr int kOneDressText = 10014;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseTime = 0.5f;
constexpr int kPulseLoops = 10;  // an even count: the pulse ends where it started

eng::Node& Part(eng::Node& card, const char* path) { return RequireChild(card, path, kItemLayout); }

template <class T>
T& PartComponent(eng::Node& card, const char* path) {
  return RequireComponent<T>(card, path, kItemLayout);
}

}  // namespace

BookItem::BookItem(eng::Node& node, int32_t bookId) : m_table(CommonData::Instance().BookTable.at(bookId)) {
  // 1. The card and its suit picture.
  node_ = &node;
  toBuy_ = &Part(node, "ToBuy");
  oneDress_ = &Part(node, "OneDress");
  PartComponent<eng::Image>(node, "showImage").sprite =
      LoaderManager::Instance().loader().GetSpriteFromAB(kBookArchive, std::to_string(bookId));

  // 2. Buttons. Both find their card through the open book at click time, so a
  // click can never reach a card of a book that is gone.
  PartComponent<eng::Button>(node, "ToBuy").onClick.AddListener(Guarded([bookId] {
    if (BookItem* item = BookPanel::Entry(bookId)) item->ToBuy();
  }));
  PartComponent<eng::Button>(node, "OneDress").onClick.AddListener(Guarded([bookId] { DressBookSuit(bookId); }));

  // 3. Texts.
  ShowProgress();
  PartComponent<eng::Text>(node, "ToBuy/Text").text = Lang(kToBuyText);
  PartComponent<eng::Text>(node, "OneDress/Text").text = Lang(kOneDressText);

  // 4. Enough videos watched: unlocked. Otherwise the layout's locked look stays.
  if (CommonData::Instance().GameData().GetBookSuit(bookId) >= m_table.AdvUnlockNum) SetAlreadyBuy();
}

void BookItem::SetAlreadyBuy() {
  unlocked_ = true;
  if (toBuy_) toBuy_->SetActive(false);
  if (oneDress_) oneDress_->SetActive(true);
}

void BookItem::ToBuy() {
  IAds* ads = AdsController::Instance().AdsInstance();
  if (!ads) throw ContentError("AdsController", "no advertising service installed");
  const int32_t id = bookId();
  // The reward step finds its card again by id: the video may end after the book closed.
  ads->PlayStimulateAds(Guarded([id] { OnBookVideoWatched(id); }), kStimulateID);
}

void BookItem::ShowProgress() {
  if (!node_) return;
  const int32_t watched = CommonData::Instance().GameData().GetBookSuit(bookId());
  PartComponent<eng::Text>(*node_, "ToBuy/AdsText").text =
      Lang(kProgressText, m_table.AdvUnlockNum, watched, m_table.AdvUnlockNum);
}

void BookItem::PulseOneDress() {
  eng::Node* button = oneDress_.Get();
  if (!button) return;
  eng::DOScale(*button, kPulseScale, kPulseTime).SetLoops(kPulseLoops, eng::LoopType::Yoyo);
}

}  // namespace orl
