#pragma once
// The flying coins of the dice board: a burst of coin pictures springs from
// the effect's place, spreads out, pauses, flies to the balance's coin icon
// and vanishes. A component of the board's layout, which sets its tuning.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/time/sequence.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace orl {

class UICurrentcyCollect : public eng::Component {
 public:
  // The effect of the current board, or null.
  static UICurrentcyCollect* Instance();

  float range = 2.0f;           // radius of the spread, world units
  float timeToBoom = 0.5f;      // seconds of the spread
  float timeToStop = 0.3f;      // seconds of the pause
  float timeToCollect = 0.6f;   // seconds of the flight
  eng::Handle<eng::Node> coin;  // the template: every coin has its picture and size
  eng::Handle<eng::Node> parentOfCurrency;  // the coins of the running effect
  eng::Handle<eng::Node> goldIcon;          // the target, "BG/Gold/goldicon" of the board

  // Finds the board's coin icon.
  void Start() override;

  // Plays the effect with `count` coins; a request while one runs is dropped.
  void BoombToCollectCurrency(int count);
  bool running() const { return running_.IsRunning(); }

 private:
  eng::Node& CreateContainer();
  eng::Sequence PlayCollect(int count, eng::Vec3 target);
  eng::Sequence Burst();
  eng::Sequence Collect(eng::Vec3 target);

  std::vector<eng::Handle<eng::Node>> coins_;
  eng::SequenceHandle running_;
};

}  // namespace orl
