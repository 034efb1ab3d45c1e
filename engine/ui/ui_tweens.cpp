#include "engine/ui/ui_tweens.h"

#include <cmath>

#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace eng {

// The raw widget pointers in these closures are safe: a tween never calls
// them once its target is destroyed.

TweenHandle DOColor(Graphic& graphic, Color to, float duration) {
  Graphic* g = &graphic;
  return eng::DOColor(graphic, [g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration);
}

TweenHandle DOFade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  return eng::DOFade(graphic, [g] { return g->color; }, [g](Color c) { g->color = c; }, alpha, duration);
}

TweenHandle DOFade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* c = &group;
  return eng::DOFloat(group, [c] { return c->alpha; }, [c](float a) { c->alpha = a; }, alpha, duration);
}

TweenHandle DOText(Text& label, std::string text, float duration) {
  Text* t = &label;
  auto count = std::make_shared<int>(0);
  auto tween = std::make_shared<Tweener<float>>(
      [t, count, full = std::move(text)] {
        // Start: the whole text in place, none of it shown yet.
        t->text = full;
        t->visibleCharacters = 0;
        *count = t->characterCount();
        return 0.0f;
      },
      [t, count](const float& progress) {
        const int shown = static_cast<int>(std::lround(progress * static_cast<float>(*count)));
        t->visibleCharacters = shown >= *count ? -1 : (shown < 0 ? 0 : shown);
      },
      1.0f, duration);
  return StartTween(std::move(tween), &label);
}

}  // namespace eng
