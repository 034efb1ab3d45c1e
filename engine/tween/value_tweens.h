#pragma once
// Tweens of any value through a getter and a setter. `owner` is the target:
// the tween dies with it and the getter and setter are never called after it
// is gone, so they may capture raw pointers into the owner.
// The UI widgets build their colour, fade and text tweens on these.
#include <functional>

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tweener.h"

namespace eng {

TweenHandle DOFloat(const Object& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration);
TweenHandle DOVec2(const Object& owner, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                   float duration);
TweenHandle DOVec3(const Object& owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                   float duration);
TweenHandle DOColor(const Object& owner, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                    float duration);
// Only the alpha of a colour moves; red, green and blue stay whatever they
// are at each step.
TweenHandle DOFade(const Object& owner, std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                   float duration);
// A plain alpha value (a canvas group's).
TweenHandle DOFade(const Object& owner, std::function<float()> getter, std::function<void(float)> setter, float alpha,
                   float duration);

// Any Tweener made elsewhere: registered with the manager, target set.
TweenHandle StartTween(std::shared_ptr<Tween> tween, const Object* target);

}  // namespace eng
