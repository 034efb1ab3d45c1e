/*
 * Fills and runs the three payout windows of the dice board. Each window caches its nodes and
 * wires its buttons in Inited, then OnShow reads the payout from argument 0 and sets texts,
 * pictures and buttons, so Inited has to run before OnShow. The two windows with a video hand a
 * copy of the payout's callback to the ad service, together with a handle to the window, and this
 * code runs that callback only on the path of a watched video.
 */
#include "game/dice/dice_reward_panels.h"

#include <any>
#include <string>

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/content_error.h"
#include "game/data/language_manager.h"
#include "game/dice/currency_collect.h"
#include "game/services/ads.h"

namespace orl {

namespace {

constexpr int kCollectText = 10066;
constexpr int kLuckyText = 10067;
constexpr int kWonderfulText = 10086;
constexpr int kCongratulationsText = 10054;
constexpr const char* kPlacement = "DiceRewardAds";
constexpr float kButtonsY = -290.0f;
constexpr float kSuitButtonsY = -471.0f;
constexpr float kButtonsX = 182.0f;
constexpr float kShineTurn = 2.0f;
constexpr float kPopTime = 0.3f;

// The pointer form of any_cast gives null for a wrong type instead of throwing, so an empty list
// and a wrong first argument both end in the ContentError that names the window. The result refers
// into `para`: copy it to keep it beyond the call.
template <class T>
const T& Arg(const PanelArgs& para, const char* window) {
  if (!para.empty())
    if (const T* value = std::any_cast<T>(&para[0])) return *value;
  throw ContentError(window, "opened without its reward");
}

// One full turn every two seconds, for as long as the window lives.
void TurnShine(eng::Node& shine) {
  eng::DORotateZ(shine, 360.0f, kShineTurn, eng::RotateMode::FastBeyond360)
      .SetEase(eng::Ease::Linear)
      .SetLoops(-1, eng::LoopType::Incremental);
}

// The windows' common policy: over the board on the windows' layer, destroyed when closed.
void WindowOnInit(PanelBase& window, const char* layout) {
  window.layoutPath = layout;
  window.panelOrder = PanelOrder::CanvasWindows;
  window.cacheType = CacheType::RealTime;
}

void Place(const eng::Handle<eng::Node>& node, float x, float y) {
  if (node) node->rect().SetLocalPosition({x, y, 0});
}

// The rewarded video of a dice reward, placement "DiceRewardAds" + the map row.
void PlayRewardVideo(const RewardInfo& info, std::function<void()> onReward) {
  // Without an ad service nothing happens: `onReward` is dropped unrun and the window stays as it
  // is. For RewardID 7 the placement is "DiceRewardAds7".
  if (IAds* ads = AdsController::Instance().AdsInstance())
    ads->PlayStimulateAds(std::move(onReward), kPlacement + std::to_string(info.RewardID));
}

}  // namespace

void GrantAndClose(PanelBase* window, const std::function<void()>& grant) {
  if (window) window->Close();
  if (grant) grant();
}

// ------------------------------------------------------------------ BookRewardPanel

void BookRewardPanel::OnInit() { WindowOnInit(*this, DiceConst::BookRewardPanel); }

void BookRewardPanel::Inited() {
  BG = &Child("BG");
  yesButton = &Child("BG/YesButton");
  defaultButton = &Child("BG/defaultButton");
  itemBackground = &Child("BG/Grid/bg");
  shine = &Child("BG/Grid/shan");
  SetLangText("BG/YesButton/Text", kCollectText);
  SetLangText("BG/defaultButton/Text", kCollectText);
  SetLangText("BG/title/Text", kLuckyText);
  OnClick("BG/defaultButton", &BookRewardPanel::Close);
  OnClick("BG/Close", &BookRewardPanel::Close);
  OnClick("BG/YesButton", &BookRewardPanel::OnClickWatchAd);
  TurnShine(*shine);
}

// Keeps its own copy of the reward, since OnClosed and OnClickWatchAd read it later. With a video
// the buttons stand side by side at x -182 and 182; without one the video button is hidden and the
// plain one moves to the middle.
void BookRewardPanel::OnShow(const PanelArgs& para) {
  rewardInfo = Arg<RewardInfo>(para, layoutPath.c_str());
  Child<eng::Text>("BG/des").text = rewardInfo.des;
  Child<eng::Text>("BG/Grid/Text").text = rewardInfo.info;
  auto& prize = Child<eng::Image>("BG/Grid/Gold");
  prize.sprite = rewardInfo.showImage;
  prize.SetNativeSize();
  yesButton->SetActive(rewardInfo.isShowAds);
  itemBackground->SetActive(rewardInfo.isShowbgGrid);
  if (rewardInfo.isShowAds) {
    Child<eng::Text>("BG/YesButton/Text").text = rewardInfo.adsAwardText;
    Child<eng::Text>("BG/defaultButton/Text").text = rewardInfo.defaultAwardText;
    Place(yesButton, -kButtonsX, kButtonsY);
    Place(defaultButton, kButtonsX, kButtonsY);
    Child("BG/YesButton/ads").SetActive(true);
  } else {
    Place(defaultButton, 0, kButtonsY);  // keeps its "Collect" and closes the window
  }
}

// OnShowed is called as soon as the pop has been started; it does not wait for the 0.3 seconds to
// pass.
void BookRewardPanel::OpenAnimation() {
  OnShowing();
  if (!panelTransform || !BG) return;
  panelTransform->SetAsLastSibling();
  // Shrunk before the window is made visible, otherwise it could flash at full size first.
  BG->rect().SetLocalScale({0.3f, 0.1f, 1});
  if (canvasGroup) eng::SetVisible(*canvasGroup, true);
  eng::DOScale(*BG, {1, 1, 1}, kPopTime).SetEase(eng::Ease::OutBack);
  OnShowed();
}

void BookRewardPanel::OnClosed() {
  // Every close of a coin window sends coins to the balance: plain button, close button or after the video.
  if (rewardInfo.isGold)
    if (UICurrentcyCollect* coins = UICurrentcyCollect::Instance()) coins->BoombToCollectCurrency(kFlyingCoins);
}

void BookRewardPanel::OnClickWatchAd() {
  if (!rewardInfo.isShowAds) return;
  eng::LogDebug("广告回调  ----  添加");
  // The callback is captured by value and the window by handle, so a window closed during the
  // video still pays: GrantAndClose then gets null and only runs the grant.
  PlayRewardVideo(rewardInfo, [window = eng::Handle<BookRewardPanel>(this), grant = rewardInfo.callBack] {
    GrantAndClose(window.Get(), grant);
  });
}

// ------------------------------------------------------------------ BookRewardSuitPanel

void BookRewardSuitPanel::OnInit() { WindowOnInit(*this, DiceConst::BookRewardSuitPanel); }

void BookRewardSuitPanel::Inited() {
  yesButton = &Child("BG/YesButton");
  defaultButton = &Child("BG/defaultButton");
  shine = &Child("BG//shan");
  SetLangText("BG/YesButton/Text", kCollectText);
  SetLangText("BG/Des", kWonderfulText);
  SetLangText("BG/title/Text", kLuckyText);
  OnClick("BG/defaultButton", &BookRewardSuitPanel::Close);
  // One button has two roles, decided at click time from rewardInfo, which OnShow fills after this
  // wiring: the video when one is offered, otherwise a plain close that does not run callBack.
  OnClick("BG/YesButton", [this] {
    if (rewardInfo.isShowAds) {
      OnClickWatchAd();
    } else {
      Close();
    }
  });
  TurnShine(*shine);
}

// Unlike in the coin window, it is the default button that disappears without a video; the yes
// button then moves to the middle, keeps the label from Inited and closes the window.
void BookRewardSuitPanel::OnShow(const PanelArgs& para) {
  rewardInfo = Arg<RewardInfo>(para, layoutPath.c_str());
  auto& suit = Child<eng::Image>("BG/show");
  suit.sprite = rewardInfo.showImage;
  suit.SetNativeSize();
  Child<eng::Text>("BG/Progress").text = rewardInfo.des;
  defaultButton->SetActive(rewardInfo.isShowAds);
  if (rewardInfo.isShowAds) {
    Child<eng::Text>("BG/YesButton/Text").text = rewardInfo.adsAwardText;
    Child<eng::Text>("BG/defaultButton/Text").text = rewardInfo.defaultAwardText;
    Place(yesButton, -kButtonsX, kSuitButtonsY);
    Place(defaultButton, kButtonsX, kSuitButtonsY);
    Child("BG/YesButton/ads").SetActive(true);
  } else {
    Place(yesButton, 0, kSuitButtonsY);
  }
}

// While the window lives the grant is put off: OnAdRewarded turns the default button into the
// collect button, and the grant runs on that click.
void BookRewardSuitPanel::OnClickWatchAd() {
  PlayRewardVideo(rewardInfo, [window = eng::Handle<BookRewardSuitPanel>(this), grant = rewardInfo.callBack] {
    if (BookRewardSuitPanel* open = window.Get()) {
      open->OnAdRewarded();
    } else if (grant) {
      grant();  // the window is gone: the watched video still counts
    }
  });
}

void BookRewardSuitPanel::OnAdRewarded() {
  Place(defaultButton, 0, kSuitButtonsY);
  SetLangText("BG/defaultButton/Text", kCollectText);
  Child("BG/Des").SetActive(false);
  Child("BG/Progress").SetActive(false);  // the count it names goes up with the collect
  yesButton->SetActive(false);
  defaultButton->SetActive(true);
  // The button still carries the plain Close from Inited; left in place, it would run on the click
  // along with the new handler.
  Child<eng::Button>("BG/defaultButton").onClick.RemoveAllListeners();
  OnClick("BG/defaultButton", [this] { GrantAndClose(this, rewardInfo.callBack); });
}

// ------------------------------------------------------------------ TurnRewardPanel

void TurnRewardPanel::OnInit() { WindowOnInit(*this, DiceConst::TurnRewardPanel); }

void TurnRewardPanel::Inited() {
  BG = &Child("BG");
  yesButton = &Child("BG/YesButton");
  itemBackground = &Child("BG/Grid/bg");
  shine = &Child("BG/Grid/shan");
  SetLangText("BG/YesButton/Text", kCollectText);
  SetLangText("BG/title/Text", kCongratulationsText);
  OnClick("BG/YesButton", &TurnRewardPanel::Close);
  TurnShine(*shine);
}

void TurnRewardPanel::OnShow(const PanelArgs& para) {
  const TurnRewardType& reward = Arg<TurnRewardType>(para, layoutPath.c_str());
  eng::Node& amount = Child("BG/Grid/Text");
  // A num of 3 shows "x3" without the background picture; 0 or less hides the text and leaves the
  // background as the layout has it.
  amount.SetActive(reward.num > 0);
  if (reward.num > 0) {
    itemBackground->SetActive(false);
    Child<eng::Text>("BG/Grid/Text").text = "x" + std::to_string(reward.num);
  }
  eng::Node& des = Child("BG/des");
  des.SetActive(!reward.des.empty());
  if (!reward.des.empty()) Child<eng::Text>("BG/des").text = reward.des;
  auto& prize = Child<eng::Image>("BG/Grid/Gold");
  prize.sprite = reward.sprite;
  prize.SetNativeSize();
}

// No pop here: the window is made visible without a scale tween, and OnShowed follows in the same
// call.
void TurnRewardPanel::OpenAnimation() {
  OnShowing();
  if (!panelTransform) return;
  panelTransform->SetAsLastSibling();
  if (canvasGroup) eng::SetVisible(*canvasGroup, true);
  if (BG) BG->SetActive(true);
  OnShowed();
}

}  // namespace orl
