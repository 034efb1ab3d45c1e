#pragma once
// A sequence of tweens and callbacks on one time line. Inner tweens are placed
// by Append (after everything so far), Join (with the last one placed),
// Insert (at a time); intervals and callbacks fill in. An inner tween's delay
// shifts its place; its endless loops count as one. The sequence has its own
// ease-less time line with loops (Incremental loops run as Restart), delay and
// on-complete; its inner tweens are driven by it only. The whole sequence is
// killed when any inner tween's target is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace eng {

class SequenceTween final : public Tween {
 public:
  SequenceTween() : Tween(0) {}

  void Insert(double at, std::shared_ptr<Tween> tween);
  void Append(std::shared_ptr<Tween> tween) { Insert(duration_, std::move(tween)); }
  void Join(std::shared_ptr<Tween> tween) { Insert(lastInsert_, std::move(tween)); }
  void AppendInterval(float seconds);
  void InsertCallback(double at, std::function<void()> fn);
  void AppendCallback(std::function<void()> fn) { InsertCallback(duration_, std::move(fn)); }

  bool TargetsAlive() const override;

 protected:
  void ApplyAt(int loop, double position, bool callbacks) override;
  void OnRewound() override {
    cursor_ = -1;
    cursorLoop_ = 0;
  }

 private:
  struct Item {
    std::shared_ptr<Tween> tween;  // or
    std::function<void()> callback;
    double start = 0;
    double end = 0;
    bool done = false;  // the inner tween is at its end
  };
  bool CanEdit() const;
  void MoveTo(double to, bool callbacks);

  std::vector<Item> items_;
  double lastInsert_ = 0;
  double cursor_ = -1;  // where the inner tweens were last put; -1: before the start
  int cursorLoop_ = 0;
};

}  // namespace eng
