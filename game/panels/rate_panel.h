#pragma once
// The rating prompt, offered once per install over the room screen after the
// player's third saved doll: one to five stars. One to three stars thank the
// player; four or five open the game's store page, and a return from it after
// a while brings the reward window (RateAwardPanel). The first star tapped is
// the answer: the stars take no further taps.
#include "engine/time/sequence.h"
#include "game/core/panel_base.h"

namespace orl {

class RatePanel : public PanelBase {
  ORL_PANEL(RatePanel)
 public:
  static constexpr int kStars = 5;
  // From this many stars the player is sent to the store page.
  static constexpr int kStoreStars = 4;
  // Seconds between the tap and the prompt's closing.
  static constexpr float kAnswerDelay = 0.5f;

  void OnInit() override;
  void Inited() override;

  // Star n (1 to 5) tapped: stars 1 to n fill; after a moment the prompt
  // closes and thanks the player or opens the store page.
  void OnClickStar(int n);
  bool starsLocked() const { return answered_ != 0; }

 private:
  int answered_ = 0;
};

// Saved dolls after which the prompt is offered.
inline constexpr int kRateAfterDolls = 3;
// Whether the prompt is due: enough dolls saved and never offered before.
bool RatingDue();
// Offers the prompt a moment after the screen it runs on has shown, if it is
// still due; started on that screen (the room screen), it ends with it.
eng::Sequence OfferRating();

}  // namespace orl
