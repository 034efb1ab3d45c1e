/*
 * Forwards each building call to the SequenceTween behind the handle and returns the same handle,
 * so calls can be chained. When the handle resolves to no sequence, a call does nothing and the
 * rest of the chain still runs. Create gives the new sequence to the manager while it is still
 * empty, so steps are added to a tween the manager already holds.
 */
#include "engine/tween/tween_sequence_handle.h"

#include "engine/tween/tween_manager.h"

namespace eng {

TweenSequence TweenSequence::Create() {
  auto s = std::make_shared<SequenceTween>();
  TweenManager::Get().Add(s);
  return TweenSequence(s);
}

TweenSequence& TweenSequence::Append(const TweenHandle& tween) {
  if (auto* s = sequence()) s->Append(tween.Lock());
  return *this;
}
TweenSequence& TweenSequence::Join(const TweenHandle& tween) {
  if (auto* s = sequence()) s->Join(tween.Lock());
  return *this;
}
TweenSequence& TweenSequence::Insert(float at, const TweenHandle& tween) {
  if (auto* s = sequence()) s->Insert(at, tween.Lock());
  return *this;
}
TweenSequence& TweenSequence::Append(const TweenSequence& sequence) {
  // The cast selects the TweenHandle overload; passing the sequence unchanged would pick this same
  // function again and recurse without end.
  return Append(static_cast<TweenHandle>(sequence));
}
TweenSequence& TweenSequence::Join(const TweenSequence& sequence) {
  return Join(static_cast<TweenHandle>(sequence));
}
TweenSequence& TweenSequence::Insert(float at, const TweenSequence& sequence) {
  return Insert(at, static_cast<TweenHandle>(sequence));
}
TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (auto* s = sequence()) s->AppendInterval(seconds);
  return *this;
}
TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
  if (auto* s = sequence()) s->AppendCallback(std::move(fn));
  return *this;
}
TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> fn) {
  if (auto* s = sequence()) s->InsertCallback(at, std::move(fn));
  return *this;
}

}  // namespace eng
