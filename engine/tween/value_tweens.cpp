/*
 * Wraps getter and setter pairs in Tweener objects, ties them to an owner and registers them with
 * the manager. Most calls go through Make, which builds the Tweener and ends in StartTween; the
 * colour fade builds a float Tweener itself, because its setter has to merge the alpha into a
 * whole colour. A missing getter or setter gives an empty handle, and nothing is registered.
 */
#include "engine/tween/value_tweens.h"

#include "engine/tween/tween_manager.h"

namespace eng {

TweenHandle StartTween(std::shared_ptr<Tween> tween, const Object* target) {
  // Set before Add, so the tween already knows its target when the manager receives it.
  tween->SetTarget(target);
  TweenManager::Get().Add(tween);
  return TweenHandle(tween);
}

namespace {
template <class T, class G, class S>
TweenHandle Make(const Object& owner, G getter, S setter, T to, float duration) {
  // Has to be checked before wrapping: the lambdas below make a non-empty function even around an
  // empty one, and calling that would throw.
  if (!getter || !setter) return {};
  auto t = std::make_shared<Tweener<T>>(
      [g = std::move(getter)] { return g(); }, [s = std::move(setter)](const T& v) { s(v); }, to, duration);
  return StartTween(std::move(t), &owner);
}
}  // namespace

TweenHandle DOFloat(const Object& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration) {
  return Make<float>(owner, std::move(getter), std::move(setter), to, duration);
}
TweenHandle DOVec2(const Object& owner, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                   float duration) {
  return Make<Vec2>(owner, std::move(getter), std::move(setter), to, duration);
}
TweenHandle DOVec3(const Object& owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                   float duration) {
  return Make<Vec3>(owner, std::move(getter), std::move(setter), to, duration);
}
TweenHandle DOColor(const Object& owner, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                    float duration) {
  return Make<Color>(owner, std::move(getter), std::move(setter), to, duration);
}

TweenHandle DOFade(const Object& owner, std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                   float duration) {
  if (!getter || !setter) return {};
  // The getter is copied, not moved, because both lambdas need it: one for the start alpha, one to
  // fetch the colour being modified.
  auto t = std::make_shared<Tweener<float>>(
      [getter] { return getter().a; },
      [getter, setter](const float& a) {
        Color c = getter();
        c.a = a;
        setter(c);
      },
      alpha, duration);
  return StartTween(std::move(t), &owner);
}

TweenHandle DOFade(const Object& owner, std::function<float()> getter, std::function<void(float)> setter, float alpha,
                   float duration) {
  return DOFloat(owner, std::move(getter), std::move(setter), alpha, duration);
}

}  // namespace eng
