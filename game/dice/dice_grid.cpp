#include "game/dice/dice_grid.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/layout.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/time/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/book/book_panel.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/core/required.h"
#include "game/core/toast_tip.h"
#include "game/data/common_data.h"
#include "game/data/language_manager.h"
#include "game/dice/addappoint_panel.h"
#include "game/dice/dice_data.h"
#include "game/dice/dice_reward_panels.h"

namespace orl {

namespace {

constexpr float kOffScreen = 1000.0f;
constexpr float kFlyTime = 1.0f;
constexpr float kPassDelay = 0.16f;
constexpr float kPassScale = 0.8f;
constexpr float kPassStep = 0.15f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseStep = 0.1f;
constexpr int kPulseLoops = 4;  // legs of the pulse, up and down
constexpr int kCappedToast = 10087;
constexpr int kCountText = 10082;
constexpr int kConsolationText = 10085;
constexpr int kSuitProgressText = 12005;
constexpr const char* kFewCoins = "少量金币Icon";
constexpr const char* kCoinHeap = "一堆金币";
constexpr const char* kBookArchive = "book";

float OffScreen(float v) { return v < 0 ? -kOffScreen : kOffScreen; }

// A coin or a suit the player was given outright: the consolation window.
void OpenConsolation(int32_t coins, const char* picture) {
  TurnRewardType reward;
  reward.num = coins;
  reward.des = Lang(kConsolationText);
  reward.sprite = DicePicture(picture);
  PanelController::Instance().Open<TurnRewardPanel>({reward});
}

}  // namespace

// ------------------------------------------------------------------ base

DiceGridBase::DiceGridBase(eng::Node& anchor, int k, eng::Component& host)
    : m_table(DiceData::Instance().GridMapTable.at(k)), transform(&anchor), host_(&host) {
  // 1, 2. The place as laid out; the fly-in starts off screen on the same side.
  myPos = anchor.rect().localPosition();
  if (myPos.x != 0 && myPos.y != 0) anchor.rect().SetLocalPosition({OffScreen(myPos.x), OffScreen(myPos.y), 0});
  // 3. The kind's own layout.
  const char* layout = GridLayoutOf(m_table.gridType);
  if (!layout) throw ContentError(DiceConst::Percentage_map, "row " + std::to_string(k) + ": no cell kind");
  m_tr = eng::Layouts::Instantiate(*RequirePrefab(layout), anchor);
}

eng::Node& DiceGridBase::Part(const std::string& path) const {
  if (!m_tr) throw ContentError(GridLayoutOf(m_table.gridType), "the cell has no layout");
  return RequireChild(*m_tr, path, GridLayoutOf(m_table.gridType));
}

void DiceGridBase::MovePos() {
  if (eng::Node* anchor = transform.Get()) eng::DOAnchorPos(*anchor, {myPos.x, myPos.y}, kFlyTime);
}

void DiceGridBase::Bounce(eng::Node& node) {
  auto bounce = eng::TweenSequence::Create();
  bounce.Append(eng::DOScale(node, kPassScale, kPassStep));
  bounce.AppendInterval(kPassStep);
  bounce.Append(eng::DOScale(node, 1.0f, kPassStep));
  bounce.SetDelay(kPassDelay);
}

void DiceGridBase::PassBy() {
  if (eng::Node* anchor = transform.Get()) Bounce(*anchor);
  M_TrBy();
}

void DiceGridBase::M_TrBy() {
  if (eng::Node* cell = m_tr.Get()) Bounce(*cell);
}

void DiceGridBase::OnTrigger() {
  // The anchor, and the cell's own layout: after the fly-in the picture no
  // longer sits under the anchor, and the pulse should be seen. Up and back
  // to rest twice: a landing after the last cell comes while the cell still
  // bounces, and a pulse back to where it began would leave it shrunk.
  for (eng::Node* node : {transform.Get(), m_tr.Get()}) {
    if (!node) continue;
    auto pulse = eng::TweenSequence::Create();
    for (int i = 0; i < kPulseLoops / 2; ++i) {
      pulse.Append(eng::DOScale(*node, kPulseScale, kPulseStep));
      pulse.Append(eng::DOScale(*node, 1.0f, kPulseStep));
    }
  }
}

bool DiceGridBase::isMax() {
  DiceGameData& game = DiceData::Instance().GameDatas();
  const int32_t count = game.GetDiceReardSum(m_table.gridType);
  if (count < m_table.maxValue || !m_table.ceiling) {
    if (m_table.ceiling) game.SetDiceReardSum(m_table.gridType, 1);
    return false;
  }
  PanelController::Instance().Open<ToastTip>({ToastType::LangID, kCappedToast});
  return true;
}

// ------------------------------------------------------------------ kinds

void DiceGridStart::OnTrigger() {
  DiceGridBase::OnTrigger();
  isMax();
}

DiceGridGold::DiceGridGold(eng::Node& anchor, int k, eng::Component& host) : DiceGridGold(anchor, k, host, kFewCoins) {
  PlayGlint();
}

DiceGridGold::DiceGridGold(eng::Node& anchor, int k, eng::Component& host, const char* picture)
    : DiceGridBase(anchor, k, host), picture_(picture) {
  // The cell tells what it pays.
  RequireComponent<eng::Text>(*m_tr, "Value", GridLayoutOf(m_table.gridType)).text = "+" + std::to_string(m_table.Value);
}

void DiceGridGold::PlayGlint() {
  // A glint runs over the coins now and then: 0.5 s, then a pause of 10 to 19 s, again from the start.
  eng::Node& flow = Part("Image/flow");
  const float pause = static_cast<float>(eng::Random::Range(10, 20));
  auto glint = eng::TweenSequence::Create();
  glint.Append(eng::DOLocalMove(flow, {65, 70, 0}, 0.5f));
  glint.AppendInterval(pause);
  glint.SetLoops(-1, eng::LoopType::Restart);
}

void DiceGridGold::OnTrigger() {
  DiceGridBase::OnTrigger();
  if (isMax()) return;
  DiceGameData& game = DiceData::Instance().GameDatas();
  const int32_t coins = m_table.Value;
  game.AddGold(coins);

  RewardInfo info;
  // A cell without a cap has no count to show.
  if (m_table.ceiling) info.des = Lang(kCountText, game.GetDiceReardSum(m_table.gridType), m_table.maxValue);
  info.info = std::to_string(coins);
  info.showImage = DicePicture(picture_);
  info.isShowbgGrid = false;
  info.isShowAds = m_table.adlanguage;
  info.adsAwardText = Lang(m_table.language.at(0));
  if (m_table.adlanguage) info.defaultAwardText = Lang(m_table.language.at(1));
  info.isGold = true;
  info.RewardID = m_table.ID;
  // Holds only the amount: the video may end after the board is gone.
  info.callBack = [coins] { DiceData::Instance().GameDatas().AddGold(coins); };
  PanelController::Instance().Open<BookRewardPanel>({info});
}

DiceGridGoldMore::DiceGridGoldMore(eng::Node& anchor, int k, eng::Component& host)
    : DiceGridGold(anchor, k, host, kCoinHeap) {}

void DiceGridClothing::OnTrigger() {
  DiceGridBase::OnTrigger();
  if (isMax()) return;
  DiceData::Instance().GameDatas().AddGold(kCoins);
  OpenConsolation(kCoins, kFewCoins);
}

DiceGridSuit::DiceGridSuit(eng::Node& anchor, int k, eng::Component& host) : DiceGridBase(anchor, k, host) {
  PlayFloat();
  TwinkleStars();
}

void DiceGridSuit::PlayFloat() {
  const float seconds = static_cast<float>(eng::Random::Range(2, 4));
  eng::DOLocalMove(Part("showImage"), {0, 23, 0}, seconds).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Yoyo);
}

void DiceGridSuit::TwinkleStars() {
  std::vector<eng::Image*> found;
  Part("star").GetComponentsInChildren(found, true);
  std::vector<eng::Handle<eng::Image>> stars(found.begin(), found.end());
  // One after another, 0.3 s apart, every star fades out and in for good.
  auto twinkle = [](std::vector<eng::Handle<eng::Image>> images) -> eng::Sequence {
    for (const auto& image : images) {
      co_await eng::Seconds{0.3f};
      if (eng::Image* star = image.Get()) eng::DOFade(*star, 0, 0.5f).SetLoops(-1, eng::LoopType::Yoyo);
    }
  };
  if (eng::Component* host = host_.Get()) eng::StartSequence(*host, twinkle(std::move(stars)));
}

void DiceGridSuit::OnTrigger() {
  DiceGridBase::OnTrigger();
  if (isMax()) return;
  auto& data = CommonData::Instance();

  // 1, 2. The suits of the prize list the player has not unlocked yet.
  const std::vector<int32_t> owned = data.GameData().GetADSDressSuit();
  suitCandidates.clear();
  for (int id : data.GlobalIntList("ShakingSuitReward"))
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) suitCandidates.push_back(id);

  // 3. All of them: coins instead.
  if (suitCandidates.empty()) {
    DiceData::Instance().GameDatas().AddGold(kAllOwnedCoins);
    OpenConsolation(kAllOwnedCoins, kCoinHeap);
    return;
  }

  // 4. One of them, won through the window's video.
  chosenSuit = eng::Random::Range(0, static_cast<int>(suitCandidates.size()));
  const int32_t bookId = suitCandidates[static_cast<size_t>(chosenSuit)];
  RewardInfo info;
  info.showImage = LoaderManager::Instance().loader().GetSpriteFromAB(kBookArchive, std::to_string(bookId));
  if (!info.showImage) throw ContentError(kBookArchive, "no picture \"" + std::to_string(bookId) + "\"");
  info.isShowAds = m_table.adlanguage;
  info.adsAwardText = Lang(m_table.language.at(0));
  if (m_table.adlanguage) info.defaultAwardText = Lang(m_table.language.at(1));
  info.RewardID = m_table.ID;
  info.des = Lang(kSuitProgressText, data.GameData().GetBookSuit(bookId), data.BookTable.at(bookId).AdvUnlockNum);
  // The suit book's own reward step: the video counts towards the suit as one
  // watched there does, and the suit that reaches its number is unlocked with
  // its items in the catalogue.
  info.callBack = [bookId] { OnBookVideoWatched(bookId); };
  PanelController::Instance().Open<BookRewardSuitPanel>({info});
}

void DiceGridAppoint::OnTrigger() {
  DiceGridBase::OnTrigger();
  if (isMax()) return;
  PanelController::Instance().Open<AddappointPanel>({});
}

// ------------------------------------------------------------------ making cells

DiceGridBase& CreateDiceGrid(eng::Node& anchor, int k, eng::Component& host) {
  std::unique_ptr<DiceGridBase> cell;
  switch (DiceData::Instance().GridMapTable.at(k).gridType) {
    case GridInstanceType::Start: cell = std::make_unique<DiceGridStart>(anchor, k, host); break;
    case GridInstanceType::Gold: cell = std::make_unique<DiceGridGold>(anchor, k, host); break;
    case GridInstanceType::GoldMore: cell = std::make_unique<DiceGridGoldMore>(anchor, k, host); break;
    case GridInstanceType::DressItem:
    case GridInstanceType::Neck:
    case GridInstanceType::Coast:
    case GridInstanceType::Shoes: cell = std::make_unique<DiceGridClothing>(anchor, k, host); break;
    case GridInstanceType::DressSuit: cell = std::make_unique<DiceGridSuit>(anchor, k, host); break;
    case GridInstanceType::Appoint: cell = std::make_unique<DiceGridAppoint>(anchor, k, host); break;
  }
  if (!cell) throw ContentError(DiceConst::Percentage_map, "row " + std::to_string(k) + ": no cell kind");
  auto& list = DiceData::Instance().DiceGridList;
  list.push_back(std::move(cell));
  return *list.back();
}

}  // namespace orl
