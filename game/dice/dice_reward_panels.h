#pragma once
// The three windows that show what a board cell paid:
// - BookRewardPanel: the coins of a coin cell (already added), with a
//   rewarded video that pays them once more; closing it sends coins flying
//   to the balance;
// - BookRewardSuitPanel: a suit drawn by the suit cell, which only the
//   window's video wins;
// - TurnRewardPanel: a consolation already paid, with one collect button.
// Each is opened for one payout and destroyed when it closes.
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "game/core/panel_base.h"
#include "game/dice/dice_data.h"

namespace eng {
class Node;
}

namespace orl {

class BookRewardPanel : public PanelBase {
  ORL_PANEL(BookRewardPanel)
 public:
  // Coins that fly to the balance when a coin window closes.
  static constexpr int kFlyingCoins = 20;

  RewardInfo rewardInfo;
  eng::Handle<eng::Node> BG;
  eng::Handle<eng::Node> yesButton;      // the video
  eng::Handle<eng::Node> defaultButton;  // collect and close
  eng::Handle<eng::Node> itemBackground;
  eng::Handle<eng::Node> shine;

  void OnInit() override;
  void Inited() override;
  // Argument 0: the RewardInfo.
  void OnShow(const PanelArgs& para) override;
  // Pops up from small with a little overshoot.
  void OpenAnimation() override;
  void OnClosed() override;
  void OnClickWatchAd();
};

class BookRewardSuitPanel : public PanelBase {
  ORL_PANEL(BookRewardSuitPanel)
 public:
  RewardInfo rewardInfo;
  eng::Handle<eng::Node> yesButton;      // the video
  eng::Handle<eng::Node> defaultButton;  // later; after the video: collect
  eng::Handle<eng::Node> shine;

  void OnInit() override;
  void Inited() override;
  // Argument 0: the RewardInfo.
  void OnShow(const PanelArgs& para) override;
  void OnClickWatchAd();
  // The video paid: only the centred collect button is left, which grants the suit step.
  void OnAdRewarded();
};

class TurnRewardPanel : public PanelBase {
  ORL_PANEL(TurnRewardPanel)
 public:
  eng::Handle<eng::Node> BG;
  eng::Handle<eng::Node> yesButton;
  eng::Handle<eng::Node> itemBackground;
  eng::Handle<eng::Node> shine;

  void OnInit() override;
  void Inited() override;
  // Argument 0: the TurnRewardType.
  void OnShow(const PanelArgs& para) override;
  void OpenAnimation() override;
};

// Closes `window` when it is still open, then runs `grant`: what a rewarded
// video pays is paid even when its window is gone by then.
void GrantAndClose(PanelBase* window, const std::function<void()>& grant);

}  // namespace orl
