#pragma once
// An editable text: a click starts editing (keyboard and IME text input go to
// it through the text focus), a caret shows where typing goes, the placeholder
// graphic shows only while the text is empty. onValueChanged runs on every
// change of the text, onEndEdit when editing ends (return on a single line,
// escape, or the focus moving away).
//
// With onFocusSelectAll a click selects the whole text, so typing replaces it.
// characterLimit bounds what can be typed; a longer text set by code stays
// whole. A text that does not wrap (its Text overflows horizontally) is kept
// inside its rect: while editing, the part around the caret shows; otherwise
// a text too long for the rect or the limit shows shortened with "…".
#include <algorithm>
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
  int characterLimit = 0;         // 0: no limit (characters, not bytes) on what is typed
  bool onFocusSelectAll = false;  // a click selects all of the text
  bool interactable = true;
  bool readOnly = false;
  float caretBlinkRate = 0.85f;   // blinks per second
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Replaces the text (line feeds dropped on a single line) and runs onValueChanged when it changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  int caretPosition() const { return caret_; }  // in characters
  // The selected characters [start, end); empty when start == end.
  int selectionStart() const { return std::min(anchor_, caret_); }
  int selectionEnd() const { return std::max(anchor_, caret_); }
  void SelectAll();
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
  // Removes the selection from `text`; true when there was one.
  bool EraseSelection(std::string& text);
  void MoveCaret(int to);
  // What the text component shows: the text with the IME composition, or
  // the part of a long line around the caret, or the text shortened.
  std::string Shown();
  void PlaceSelection(Text& t, int from, int to);
  void ChangeText(std::string next, int caret);
  void EndEdit();
  void Refresh();
  void PlaceCaret();

  std::string text_;
  std::string original_;     // the text when editing began (escape restores it)
  std::string composition_;  // IME text not yet committed
  int caret_ = 0;
  int anchor_ = 0;     // the other end of the selection
  int drawStart_ = 0;  // first character shown while editing a long line
  bool focused_ = false;
  float blinkTime_ = 0;
  Handle<Node> caretNode_;
  Handle<Node> selectionNode_;
};

}  // namespace eng
