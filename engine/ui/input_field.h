#pragma once
// An editable text: a click starts editing (keyboard and IME text input go to
// it through the text focus), a caret shows where typing goes, the placeholder
// graphic shows only while the text is empty. onValueChanged runs on every
// change of the text, onEndEdit when editing ends (return on a single line,
// escape, or the focus moving away).
#include <string>
#include <string_view>

#include "engine/input/pointer_events.h"
#include "engine/input/text_focus.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Graphic;
class Image;
class Node;
class Text;

class InputField : public Component, public IPointerClickHandler, public ITextInputHandler {
 public:
  enum class LineType { SingleLine, MultiLineNewline };

  Handle<Text> textComponent;     // shows the text
  Handle<Graphic> placeholder;    // shown while the text is empty
  LineType lineType = LineType::SingleLine;
  int characterLimit = 0;         // 0: no limit (characters, not bytes)
  bool interactable = true;
  bool readOnly = false;
  float caretBlinkRate = 0.85f;   // blinks per second
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Replaces the text (clipped to the limit and the line type) and runs onValueChanged when it changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  int caretPosition() const { return caret_; }  // in characters
  const std::string& composition() const { return composition_; }
  bool caretVisible() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void OnPointerClick(PointerEventData& data) override;
  void OnTextInput(std::string_view utf8) override;
  void OnTextEditing(std::string_view utf8, int cursor) override;
  bool OnTextKey(std::string_view key) override;
  void OnFocusLost() override;

 private:
  std::string Clean(std::string_view in) const;
  void Insert(std::string_view utf8);
  void ChangeText(std::string next, int caret);
  void EndEdit();
  void Refresh();
  void PlaceCaret();

  std::string text_;
  std::string original_;     // the text when editing began (escape restores it)
  std::string composition_;  // IME text not yet committed
  int caret_ = 0;
  bool focused_ = false;
  float blinkTime_ = 0;
  Handle<Node> caretNode_;
};

}  // namespace eng
