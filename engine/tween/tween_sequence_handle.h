#pragma once
// Building and holding a sequence of tweens:
//
//   auto seq = eng::TweenSequence::Create();
//   seq.Append(eng::DOScale(button, 0.9f * s, 0.1f))
//      .Append(eng::DOScale(button, s, 0.1f))
//      .AppendCallback(callback);
//
// A tween put into a sequence belongs to it: its own handle can no longer
// control it. Edits after the sequence has started are refused (logged).
#include <functional>
#include <memory>

#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_sequence.h"

namespace eng {

class TweenSequence final : public BasicTweenHandle<TweenSequence> {
 public:
  TweenSequence() = default;
  // A new empty sequence, playing (it starts with the next frame).
  static TweenSequence Create();

  TweenSequence& Append(const TweenHandle& tween);
  TweenSequence& Join(const TweenHandle& tween);
  TweenSequence& Insert(float at, const TweenHandle& tween);
  TweenSequence& Append(const TweenSequence& sequence);
  TweenSequence& Join(const TweenSequence& sequence);
  TweenSequence& Insert(float at, const TweenSequence& sequence);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> fn);
  TweenSequence& InsertCallback(float at, std::function<void()> fn);

  operator TweenHandle() const { return TweenHandle(Lock()); }  // NOLINT: a sequence is a tween

 private:
  explicit TweenSequence(const std::shared_ptr<Tween>& t) : BasicTweenHandle(t) {}
  SequenceTween* sequence() const { return static_cast<SequenceTween*>(Get()); }
};

}  // namespace eng
