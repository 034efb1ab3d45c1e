#pragma once
// The one component that receives typed text (an input field being edited).
// The event system forwards text, IME composition and editing keys to it; the
// host starts the platform's text input while something has the focus.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {

class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  // IME composition in progress (shown, not yet committed); empty when it ends.
  virtual void OnTextEditing(std::string_view utf8, int cursor) = 0;
  // An editing key ("backspace", "delete", "left", "right", "home", "end",
  // "return", "escape"); true when the key was used.
  virtual bool OnTextKey(std::string_view key) = 0;
  // The focus moved away (a press elsewhere, or another field took it).
  virtual void OnFocusLost() = 0;
};

class TextFocus {
 public:
  // Gives the focus to `target` (a component implementing ITextInputHandler);
  // the previous holder is told it lost it.
  static void Set(Component* target) {
    Component* old = current_.Get();
    if (old == target) return;
    current_ = Handle<Component>(target);
    if (auto* h = dynamic_cast<ITextInputHandler*>(old)) h->OnFocusLost();
  }
  // Drops the focus if `target` holds it (without telling it).
  static void Release(const Component* target) {
    if (current_.Get() == target) current_.Reset();
  }
  static void Clear() { Set(nullptr); }
  static Component* Get() { return current_.Get(); }
  static ITextInputHandler* Handler() { return dynamic_cast<ITextInputHandler*>(current_.Get()); }
  static bool Active() { return Handler() != nullptr; }

 private:
  static inline Handle<Component> current_;
};

}  // namespace eng
