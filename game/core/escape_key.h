#pragma once
// Escape on the desktop closes the top-most page, window or dialog, as a click
// on its close control would; only when none is open is it the back key.
//
// A close control is an active, interactable button on a node named "Close"
// or "No", or on a node that carries the layout component EscapeClose. A
// button named "Close" or "No" that must not answer Escape (a "No" that is a
// plain answer rather than a way out) carries {"type": "EscapeClose",
// "closes": false}.
//
// Escape presses, of all close controls the pointer could reach now (the
// top-most thing under the control's centre is the control itself), the one
// drawn last. A control covered by anything (a dim, a mask, the loading
// screen, another window) does not count, so a screen or window above that
// has no way out keeps Escape from closing what lies below it.
//
// Its dialog is the nearest node above the control with a CanvasGroup (a tip,
// the mixer, the photo screen, a panel's root). When that dialog has a
// "Close" (or a marked control) besides a "No", the "Close" is pressed: it
// is the dialog's cancel, while "No" may be an answer ("leave without
// saving").
#include "engine/scene/component.h"

namespace eng {
class Button;
class EventSystem;
class Node;
}  // namespace eng

namespace orl {

// Marks a button as a close control whatever its name (closes true), or keeps
// a "Close" or "No" out of Escape's reach (closes false).
class EscapeClose : public eng::Component {
 public:
  bool closes = true;
};

// The button Escape would press in the scene under `root`, or null.
eng::Button* TopMostCloseControl(const eng::EventSystem& events, eng::Node& root);
// Presses it; false when no dialog with a close control is open.
bool CloseTopMostDialog();

}  // namespace orl
