#pragma once
// Tweens of UI widgets: colour and alpha of images and texts, the alpha of a
// canvas group, and the reveal of a text. The widget is the target: the tween
// dies with it (DOKill / DORewind on the widget find these tweens).
#include <string>

#include "engine/scene/math.h"
#include "engine/tween/tween_handle.h"

namespace eng {

class Graphic;
class CanvasGroup;
class Text;

TweenHandle DOColor(Graphic& graphic, Color to, float duration);
// Only the alpha moves; red, green and blue stay whatever they are at each step.
TweenHandle DOFade(Graphic& graphic, float alpha, float duration);
TweenHandle DOFade(CanvasGroup& group, float alpha, float duration);
// Reveals `text` from nothing: when the tween starts the text is set to it,
// then ever more of its visible characters show (rich-text tags are kept
// whole and never counted); at the end the whole text shows.
TweenHandle DOText(Text& label, std::string text, float duration);

}  // namespace eng
