#pragma once
// A clickable widget: runs its onClick listeners on a click, and tints its
// target graphic by state (normal, highlighted, pressed, disabled), fading
// over fadeDuration seconds of unscaled time.
#include <functional>

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Graphic;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
  Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Handle<Graphic> targetGraphic;  // null: the graphic on the button's own node
  UiEvent<> onClick;

  // interactable, and every canvas group above allows interaction.
  bool IsInteractable() const;
  State currentState() const;

  // New state colours, faded to from what is shown now (the state stays).
  void SetColors(const ColorBlock& block);

  // Runs the click as if tapped (when interactable).
  void Press();

  // Runs when the pointer goes down on any interactable button, before its own
  // state changes: one place for the game's press feedback (a tap sound).
  static inline std::function<void(const Button&)> onAnyPress;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 private:
  Graphic* Target() const;
  Color StateColor(State s) const;
  void StartFade(bool instant);

  bool pointerDown_ = false;
  bool pointerInside_ = false;
  State shownState_ = State::Normal;
  Color fadeFrom_{1, 1, 1, 1};
  Color fadeTo_{1, 1, 1, 1};
  float fadeElapsed_ = 0;
  float fadeLength_ = 0;
};

}  // namespace eng
