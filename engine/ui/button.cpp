/*
 * Derives a state from two pointer flags and the interactable switches, then moves the target
 * graphic's crossFadeColor to that state's colour. Pointer handlers change the flags and call
 * StartFade, which records the state and sets up the fade; Update advances it and starts another
 * when the state changed without a pointer event. Clicks go through Press, which does not look at
 * the pointer flags.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace eng {

namespace {
Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableFor(node()); }

Button::State Button::currentState() const {
  // The order of the tests is the priority. A pointer held down but moved outside shows Normal,
  // and moving back in shows Pressed again, since leaving does not clear pointerDown_.
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

Graphic* Button::Target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return node().GetComponent<Graphic>();
}

Color Button::StateColor(State s) const {
  Color c = colors.normalColor;
  switch (s) {
    case State::Normal: c = colors.normalColor; break;
    case State::Highlighted: c = colors.highlightedColor; break;
    case State::Pressed: c = colors.pressedColor; break;
    case State::Disabled: c = colors.disabledColor; break;
  }
  // Only the upper end is limited. With a multiplier of 1.5, the default disabled colour goes from
  // 0.7843 to 1.176, cut to 1, and its alpha from 0.502 to 0.753.
  const float m = colors.colorMultiplier;
  return {std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f), std::min(c.a * m, 1.0f)};
}

void Button::StartFade(bool instant) {
  // Recorded before the early return; otherwise a button without a graphic or tint would look
  // changed to Update and restart the fade every frame.
  shownState_ = currentState();
  Graphic* g = Target();
  if (transition != Transition::ColorTint || !g) return;
  fadeTo_ = StateColor(shownState_);
  // Starts from the colour on screen, so a fade interrupted halfway turns toward the new state
  // without a jump.
  fadeFrom_ = g->crossFadeColor;
  fadeElapsed_ = 0;
  fadeLength_ = instant ? 0 : std::max(0.0f, colors.fadeDuration);
  // A zero length is applied here because Update skips it, which also keeps Update from dividing
  // by zero.
  if (fadeLength_ <= 0) g->crossFadeColor = fadeTo_;
}

void Button::Awake() { StartFade(true); }
void Button::OnEnable() { StartFade(true); }

void Button::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  // Written directly instead of through StartFade, which would choose the disabled colour if the
  // button is not interactable at this moment.
  if (Graphic* g = Target(); g && transition == Transition::ColorTint) g->crossFadeColor = StateColor(State::Normal);
  shownState_ = State::Normal;
}

void Button::Update() {
  // Canvas groups and `interactable` can change at any time: follow them.
  if (currentState() != shownState_) StartFade(false);
  Graphic* g = Target();
  if (transition != Transition::ColorTint || !g || fadeLength_ <= 0 || fadeElapsed_ >= fadeLength_) return;
  // The cap makes the last step land exactly on the goal: at 0.09 of 0.1 seconds, a 0.03 step
  // gives 0.1 and a ratio of 1.
  fadeElapsed_ = std::min(fadeLength_, fadeElapsed_ + Time::unscaledDeltaTime());
  g->crossFadeColor = Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / fadeLength_);
}

void Button::SetColors(const ColorBlock& block) {
  colors = block;
  StartFade(false);
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke(*this);
}

void Button::OnPointerDown(PointerEventData&) {
  if (onAnyPress && IsInteractable()) onAnyPress(*this);
  pointerDown_ = true;
  pointerInside_ = true;
  StartFade(false);
}

void Button::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  StartFade(false);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  StartFade(false);
}

void Button::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  StartFade(false);
}

}  // namespace eng
