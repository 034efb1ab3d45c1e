/*
 * Edits text in place: typed text, keys and IME composition change the text, caret and anchor, and
 * Refresh carries that state to the text component, the placeholder and the caret and selection
 * nodes. Positions count code points, and ByteOf turns them into byte offsets before a string is
 * cut. Typing and deleting end in ChangeText, which refreshes before it runs onValueChanged, so
 * listeners see the finished state. An edit begins in ActivateInputField and finishes in EndEdit.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace eng {

namespace {
constexpr const char* kEllipsis = "…";
// The selection's highlight over the text: the game's pink, see-through.
constexpr Color kSelectionColor{0.957f, 0.478f, 0.620f, 0.35f};

// In "éa" the "é" takes two bytes, so character 1 starts at byte 2.
size_t ByteOf(const std::string& s, int chars) { return CodePointPrefix(s, chars); }
std::string Chars(const std::string& s, int from, int to) {
  const size_t a = ByteOf(s, from), b = ByteOf(s, to);
  return s.substr(a, b - a);
}

// A thin image on its own child node of the text, created on first use.
Node* OverlayNode(Handle<Node>& slot, Node& text, const char* name) {
  if (Node* n = slot.Get()) return n;
  Node* n = text.CreateChild(name);
  n->AddComponent<Image>()->raycastTarget = false;
  // Anchor and pivot both sit at the top left, so positions are given as x to the right and minus
  // the distance from the top.
  n->rect().SetAnchors({0, 1}, {0, 1});
  n->rect().SetPivot({0, 1});
  slot = Handle<Node>(n);
  return n;
}
}  // namespace

// "\r\n" becomes "\n" in a multi-line field and vanishes in a single-line one.
std::string InputField::Clean(std::string_view in) const {
  std::string out;
  out.reserve(in.size());
  for (char ch : in) {
    if (ch == '\r') continue;
    if (ch == '\n' && lineType == LineType::SingleLine) continue;
    out += ch;
  }
  return out;
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  text_ = Clean(text);
  // While editing, the caret stays where it was unless the new text is shorter; otherwise it goes
  // to the end.
  caret_ = std::min(caret_, CountCodePoints(text_));
  if (!focused_) caret_ = CountCodePoints(text_);
  anchor_ = caret_;
  Refresh();
}

void InputField::SetText(std::string_view text) {
  const std::string before = text_;
  SetTextWithoutNotify(text);
  // Compared after cleaning, so setting "ab\n" on a single line that holds "ab" runs no event.
  if (text_ != before) onValueChanged.Invoke(*this, text_);
}

void InputField::SelectAll() {
  anchor_ = 0;
  caret_ = CountCodePoints(text_);
  Refresh();
}

void InputField::ChangeText(std::string next, int caret) {
  caret_ = caret;
  anchor_ = caret;
  blinkTime_ = 0;
  // Typing "a" over a selected "a" moves the caret but is no change, so no event runs.
  if (next == text_) { Refresh(); return; }
  text_ = std::move(next);
  Refresh();
  onValueChanged.Invoke(*this, text_);
}

// Cuts only the caller's copy but moves the field's own caret and anchor at once, so after a true
// result the caller must hand the copy to ChangeText.
bool InputField::EraseSelection(std::string& text) {
  const int from = selectionStart(), to = selectionEnd();
  if (from == to) return false;
  const size_t a = ByteOf(text, from), b = ByteOf(text, to);
  text.erase(a, b - a);
  caret_ = anchor_ = from;
  return true;
}

void InputField::Insert(std::string_view utf8) {
  std::string add = Clean(utf8);
  std::string next = text_;
  const bool erased = EraseSelection(next);
  // Room is counted after the selection is gone. With limit 5, "hello" and "ell" selected, two
  // characters remain, so typing "abcd" inserts "abc". Text set by code may already exceed the
  // limit, hence the floor of 0.
  if (characterLimit > 0) {
    const int room = characterLimit - CountCodePoints(next);
    add.resize(CodePointPrefix(add, std::max(0, room)));
  }
  if (add.empty()) {
    // The caret has already moved, so the erased text is committed even when nothing can be added.
    if (erased) ChangeText(std::move(next), caret_);
    return;
  }
  next.insert(ByteOf(next, caret_), add);
  ChangeText(std::move(next), caret_ + CountCodePoints(add));
}

void InputField::MoveCaret(int to) {
  // The clamp lets the arrow keys pass caret_ - 1 or caret_ + 1 without checking the ends.
  caret_ = std::clamp(to, 0, CountCodePoints(text_));
  anchor_ = caret_;
  blinkTime_ = 0;
  Refresh();
}

bool InputField::caretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate <= 0) return true;
  // At 0.85 blinks a second one cycle lasts about 1.18 seconds, and the caret shows for the first
  // half. Setting blinkTime_ to 0 therefore makes it visible at once.
  return std::fmod(blinkTime_ * caretBlinkRate, 1.0f) < 0.5f;
}

void InputField::ActivateInputField() {
  if (focused_ || !isActiveAndEnabled() || !interactable || readOnly || !CanvasGroup::InteractableFor(node())) return;
  focused_ = true;
  original_ = text_;
  caret_ = CountCodePoints(text_);
  anchor_ = onFocusSelectAll ? 0 : caret_;
  drawStart_ = 0;
  blinkTime_ = 0;
  TextFocus::Set(this);
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Should the release itself lead to OnFocusLost, the call below returns at its focused_ check,
  // so onEndEdit still runs once.
  TextFocus::Release(this);
  EndEdit();
}

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  anchor_ = caret_;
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

// The composition stays apart from text_: it is shown at the caret, but runs no onValueChanged and
// is not held to characterLimit.
void InputField::OnTextEditing(std::string_view utf8, int) {
  if (!focused_) return;
  composition_ = std::string(utf8);
  Refresh();
}

// Keys handled here return true even when they change nothing, such as backspace at the start.
bool InputField::OnTextKey(std::string_view key) {
  if (!focused_) return false;
  const int length = CountCodePoints(text_);
  if (key == "backspace" || key == "delete") {
    std::string next = text_;
    if (EraseSelection(next)) {
      ChangeText(std::move(next), caret_);
    } else if (key == "backspace" ? caret_ > 0 : caret_ < length) {
      const int from = key == "backspace" ? caret_ - 1 : caret_;
      // No selection was erased, so `next` still equals text_ and its offsets apply. Backspace at
      // caret 2 in "aéb" removes bytes 1 and 2.
      next.erase(ByteOf(text_, from), ByteOf(text_, from + 1) - ByteOf(text_, from));
      ChangeText(std::move(next), from);
    }
    return true;
  }
  // A move from a selection starts at the side it goes to.
  if (key == "left") { MoveCaret(selectionStart() != selectionEnd() ? selectionStart() : caret_ - 1); return true; }
  if (key == "right") { MoveCaret(selectionStart() != selectionEnd() ? selectionEnd() : caret_ + 1); return true; }
  if (key == "home") { MoveCaret(0); return true; }
  if (key == "end") { MoveCaret(length); return true; }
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
      caret_ = anchor_ = CountCodePoints(text_);
      Refresh();
      onValueChanged.Invoke(*this, text_);
      // A listener may have destroyed the field, in which case the edit must not be ended on it.
      if (!isAlive()) return true;
    }
    EndEdit();
    return true;
  }
  return false;
}

// Also moves drawStart_, which PlaceCaret reads, so Refresh has to call this first.
std::string InputField::Shown() {
  std::string full = text_;
  full.insert(ByteOf(text_, caret_), composition_);
  const int caret = caret_ + CountCodePoints(composition_);
  const Text* t = textComponent.Get();
  const bool oneLine = t && t->horizontalOverflow == HorizontalWrapMode::Overflow && full.find('\n') == std::string::npos;
  const int length = CountCodePoints(full);
  const float room = t ? t->node().rect().rect().width : 0;
  const bool fits = !oneLine || t->WidthOf(full) <= room + 0.01f;

  if (focused_) {
    if (fits) {
      drawStart_ = 0;
      return full;
    }
    // The part of the line around the caret: the window moves only as far as
    // the caret needs.
    drawStart_ = std::clamp(drawStart_, 0, caret);
    while (drawStart_ < caret && t->WidthOf(Chars(full, drawStart_, caret)) > room) ++drawStart_;
    int end = caret;
    while (end < length && t->WidthOf(Chars(full, drawStart_, end + 1)) <= room) ++end;
    while (drawStart_ > 0 && t->WidthOf(Chars(full, drawStart_ - 1, end)) <= room) --drawStart_;
    return Chars(full, drawStart_, end);
  }

  // Not editing: shortened with an ellipsis when over the limit or too wide.
  const bool overLimit = characterLimit > 0 && length > characterLimit;
  if (!overLimit && fits) return full;
  // One place goes to the ellipsis: with limit 5, a text of eight characters shows four and "…".
  int keep = overLimit ? characterLimit - 1 : length - 1;
  if (oneLine)
    while (keep > 0 && t->WidthOf(Chars(full, 0, keep) + kEllipsis) > room) --keep;
  keep = std::max(0, keep);
  return Chars(full, 0, keep) + kEllipsis;
}

void InputField::Refresh() {
  std::string shown = Shown();
  if (Text* t = textComponent.Get()) t->text = std::move(shown);
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && composition_.empty());
  // Comes last because the caret is placed by the layout of the text assigned above.
  PlaceCaret();
}

// The caret is a thin image on a child node "Caret" of the text, before the
// character it stands at, on that character's line as the text lays it out.
void InputField::PlaceCaret() {
  Text* t = textComponent.Get();
  if (!focused_ || !t) {
    if (Node* n = caretNode_.Get()) n->SetActive(false);
    if (Node* n = selectionNode_.Get()) n->SetActive(false);
    return;
  }
  // Counted within the shown part: caret 7 with drawStart_ 3 stands at 4.
  int caretInShown = caret_ + CountCodePoints(composition_) - drawStart_;
  const int shownLength = CountCodePoints(t->text);
  caretInShown = std::clamp(caretInShown, 0, shownLength);
  const Text::CaretPlace place = t->PlaceOf(caretInShown);
  Node* caretNode = OverlayNode(caretNode_, t->node(), "Caret");
  auto& rt = caretNode->rect();
  rt.SetSizeDelta({2, place.height});
  rt.SetAnchoredPosition({place.x, -place.top});
  if (auto* img = caretNode->GetComponent<Image>()) img->color = t->color;
  caretNode->SetActive(caretVisible());
  // The selection, clipped to what is shown.
  const int from = std::clamp(selectionStart() - drawStart_, 0, shownLength);
  const int to = std::clamp(selectionEnd() - drawStart_, 0, shownLength);
  if (from < to) {
    PlaceSelection(*t, from, to);
  } else if (Node* n = selectionNode_.Get()) {
    n->SetActive(false);
  }
}

void InputField::PlaceSelection(Text& t, int from, int to) {
  const Text::CaretPlace a = t.PlaceOf(from), b = t.PlaceOf(to);
  Node* n = OverlayNode(selectionNode_, t.node(), "Selection");
  float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  if (a.top != b.top) {
    // Over several lines: the whole width of the lines it spans.
    left = 0;
    right = t.node().rect().rect().width;
  }
  n->rect().SetSizeDelta({right - left, b.top + b.height - a.top});
  n->rect().SetAnchoredPosition({left, -a.top});
  if (auto* img = n->GetComponent<Image>()) img->color = kSelectionColor;
  n->SetActive(true);
}

void InputField::Start() { Refresh(); }
void InputField::OnEnable() { Refresh(); }

void InputField::OnDisable() {
  if (focused_) DeactivateInputField();
}

// The text focus was given this object, so it must let go before the field is gone.
void InputField::OnDestroy() { TextFocus::Release(this); }

void InputField::Update() {
  if (!focused_) return;
  const bool wasVisible = caretVisible();
  // Unscaled time keeps the caret blinking while game time is slowed or stopped. The caret is
  // placed again only when its visibility flips.
  blinkTime_ += Time::unscaledDeltaTime();
  if (caretVisible() != wasVisible) PlaceCaret();
}

}  // namespace eng
