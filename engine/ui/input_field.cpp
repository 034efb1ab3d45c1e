#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace eng {

namespace {
size_t ByteOf(const std::string& s, int chars) { return CodePointPrefix(s, chars); }
}  // namespace

std::string InputField::Clean(std::string_view in) const {
  std::string out;
  out.reserve(in.size());
  for (char ch : in) {
    if (ch == '\r') continue;
    if (ch == '\n' && lineType == LineType::SingleLine) continue;
    out += ch;
  }
  if (characterLimit > 0) out.resize(CodePointPrefix(out, characterLimit));
  return out;
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  text_ = Clean(text);
  caret_ = std::min(caret_, CountCodePoints(text_));
  if (!focused_) caret_ = CountCodePoints(text_);
  Refresh();
}

void InputField::SetText(std::string_view text) {
  const std::string before = text_;
  SetTextWithoutNotify(text);
  if (text_ != before) onValueChanged.Invoke(*this, text_);
}

void InputField::ChangeText(std::string next, int caret) {
  caret_ = caret;
  blinkTime_ = 0;
  if (next == text_) { Refresh(); return; }
  text_ = std::move(next);
  Refresh();
  onValueChanged.Invoke(*this, text_);
}

void InputField::Insert(std::string_view utf8) {
  std::string add = Clean(utf8);
  if (characterLimit > 0) {
    const int room = characterLimit - CountCodePoints(text_);
    if (room <= 0) return;
    add.resize(CodePointPrefix(add, room));
  }
  if (add.empty()) return;
  std::string next = text_;
  next.insert(ByteOf(text_, caret_), add);
  ChangeText(std::move(next), caret_ + CountCodePoints(add));
}

bool InputField::caretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate <= 0) return true;
  return std::fmod(blinkTime_ * caretBlinkRate, 1.0f) < 0.5f;
}

void InputField::ActivateInputField() {
  if (focused_ || !isActiveAndEnabled() || !interactable || readOnly || !CanvasGroup::InteractableFor(node())) return;
  focused_ = true;
  original_ = text_;
  caret_ = CountCodePoints(text_);
  blinkTime_ = 0;
  TextFocus::Set(this);
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  TextFocus::Release(this);
  EndEdit();
}

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  Refresh();
  onEndEdit.Invoke(*this, text_);
}

void InputField::OnFocusLost() { EndEdit(); }

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnTextInput(std::string_view utf8) {
  if (!focused_) return;
  composition_.clear();
  Insert(utf8);
}

void InputField::OnTextEditing(std::string_view utf8, int) {
  if (!focused_) return;
  composition_ = std::string(utf8);
  Refresh();
}

bool InputField::OnTextKey(std::string_view key) {
  if (!focused_) return false;
  const int length = CountCodePoints(text_);
  if (key == "backspace") {
    if (caret_ > 0) {
      std::string next = text_;
      const size_t from = ByteOf(text_, caret_ - 1), to = ByteOf(text_, caret_);
      next.erase(from, to - from);
      ChangeText(std::move(next), caret_ - 1);
    }
    return true;
  }
  if (key == "delete") {
    if (caret_ < length) {
      std::string next = text_;
      const size_t from = ByteOf(text_, caret_), to = ByteOf(text_, caret_ + 1);
      next.erase(from, to - from);
      ChangeText(std::move(next), caret_);
    }
    return true;
  }
  if (key == "left") { caret_ = std::max(0, caret_ - 1); blinkTime_ = 0; Refresh(); return true; }
  if (key == "right") { caret_ = std::min(length, caret_ + 1); blinkTime_ = 0; Refresh(); return true; }
  if (key == "home") { caret_ = 0; blinkTime_ = 0; Refresh(); return true; }
  if (key == "end") { caret_ = length; blinkTime_ = 0; Refresh(); return true; }
  if (key == "return") {
    if (lineType == LineType::MultiLineNewline) Insert("\n");
    else DeactivateInputField();
    return true;
  }
  if (key == "escape") {
    // Cancels the edit: the text goes back to what it was when editing began.
    const std::string restore = original_;
    TextFocus::Release(this);
    if (restore != text_) {
      text_ = restore;
      caret_ = CountCodePoints(text_);
      Refresh();
      onValueChanged.Invoke(*this, text_);
      if (!isAlive()) return true;
    }
    EndEdit();
    return true;
  }
  return false;
}

void InputField::Refresh() {
  if (Text* t = textComponent.Get()) {
    if (composition_.empty()) {
      t->text = text_;
    } else {
      std::string shown = text_;
      shown.insert(ByteOf(text_, caret_), composition_);
      t->text = std::move(shown);
    }
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && composition_.empty());
  PlaceCaret();
}

// The caret is a thin image on its own child node, placed after the character
// before it on the text's last line of that position.
void InputField::PlaceCaret() {
  Text* t = textComponent.Get();
  Node* caretNode = caretNode_.Get();
  if (!focused_ || !t) {
    if (caretNode) caretNode->SetActive(false);
    return;
  }
  if (!caretNode) {
    caretNode = t->node().CreateChild("Caret");
    auto* img = caretNode->AddComponent<Image>();
    img->raycastTarget = false;
    caretNode_ = Handle<Node>(caretNode);
  }
  const std::string shown = t->text;
  const size_t caretByte = ByteOf(text_, caret_) + composition_.size();
  const size_t lineStart = shown.rfind('\n', caretByte == 0 ? 0 : caretByte - 1);
  const size_t from = (lineStart == std::string::npos || caretByte == 0) ? 0 : lineStart + 1;
  const int lineIndex = static_cast<int>(std::count(shown.begin(), shown.begin() + static_cast<long>(from), '\n'));
  float x = 0;
  float lineHeight = static_cast<float>(t->fontSize) * 1.2f;
  if (auto font = Font::Get(t->fontName, std::max(1, t->fontSize), false, false)) {
    x = static_cast<float>(font->Measure(std::string_view(shown).substr(from, caretByte - from)));
    lineHeight = static_cast<float>(font->lineSkip());
  }
  const Rect r = t->node().rect().rect();
  auto& rt = caretNode->rect();
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetPivot({0, 1});
  rt.SetSizeDelta({2, lineHeight});
  float left = 0;
  switch (t->alignment) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter:
      left = (r.width - t->preferredWidth()) * 0.5f; break;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight:
      left = r.width - t->preferredWidth(); break;
    default: break;
  }
  rt.SetAnchoredPosition({std::max(0.0f, left) + x, -lineHeight * t->lineSpacing * static_cast<float>(lineIndex)});
  if (auto* img = caretNode->GetComponent<Image>()) img->color = t->color;
  caretNode->SetActive(caretVisible());
}

void InputField::Start() { Refresh(); }
void InputField::OnEnable() { Refresh(); }

void InputField::OnDisable() {
  if (focused_) DeactivateInputField();
}

void InputField::OnDestroy() { TextFocus::Release(this); }

void InputField::Update() {
  if (!focused_) return;
  const bool wasVisible = caretVisible();
  blinkTime_ += Time::unscaledDeltaTime();
  if (caretVisible() != wasVisible) PlaceCaret();
}

}  // namespace eng
