/*
 * Wires up the step-picking window. Inited binds the step buttons through SelectButton, and each
 * click lands in OnSelect, which stores the pick in current and recolours the buttons. OnClickYes
 * hands that pick to the board's DiceRole and closes the window.
 */
#include "game/dice/addappoint_panel.h"

#include <string>

#include "engine/scene/node.h"
#include "game/base/instance_slot.h"
#include "game/dice/dice_data.h"
#include "game/dice/dice_map.h"
#include "game/dice/dice_role.h"

namespace orl {

namespace {

constexpr int kTitleText = 10060;
constexpr int kConfirmText = 10061;
constexpr int kHintText = 12006;

}  // namespace

// Joins the window's list in construction order, so number 1 must be built first to sit at index
// 0. The click handler captures the window and a copy of the number, not this object, which Inited
// discards at once.
SelectButton::SelectButton(AddappointPanel& window, int number) {
  const std::string path = "BG/Select/" + std::to_string(number);
  button = &window.Child<eng::Button>(path);
  window.selectButton.push_back(button);
  window.OnClick(path, [&window, number] { window.OnSelect(number); });
}

AddappointPanel* AddappointPanel::Instance() { return InstanceSlot<AddappointPanel>::Get(); }

eng::ColorBlock AddappointPanel::SelectColors(float alpha) {
  eng::ColorBlock colors;
  // Only the resting colour takes alpha; an unpicked button, transparent at rest, still shows when
  // highlighted or pressed.
  colors.normalColor = {1, 1, 1, alpha};
  colors.highlightedColor = {1, 1, 1, 1};
  colors.pressedColor = {200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
  colors.disabledColor = {200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
  colors.colorMultiplier = 1;
  colors.fadeDuration = 0.1f;
  return colors;
}

void AddappointPanel::OnInit() {
  InstanceSlot<AddappointPanel>::Set(this);
  layoutPath = DiceConst::AddappointPanel;
  panelOrder = PanelOrder::Canvas;
  cacheType = CacheType::RealTime;
}

void AddappointPanel::Inited() {
  OnClick("BG/YesButton", &AddappointPanel::OnClickYes);
  OnClick("BG/Close", &AddappointPanel::Close);
  for (int n = 1; n <= kMaxExtraSteps; ++n) {
    const SelectButton step(*this, n);  // binds itself and joins selectButton
  }
  SetLangText("BG/Title/Title", kTitleText);
  SetLangText("BG/YesButton/Text", kConfirmText);
  SetLangText("BG/Hint", kHintText);
}

void AddappointPanel::OnSelect(int n) {
  current = n;
  for (const auto& b : selectButton)
    if (b) b->SetColors(SelectColors(0));
  // Pick 3 lights index 2, which relies on Inited adding the buttons in ascending order.
  if (n >= 1 && n <= static_cast<int>(selectButton.size()))
    if (eng::Button* chosen = selectButton[static_cast<size_t>(n - 1)].Get()) chosen->SetColors(SelectColors(1));
}

void AddappointPanel::OnClickYes() {
  if (current == 0) return;
  DiceRole* role = DiceData::Instance().RoleIns.Get();
  // One walk at a time: a confirm while the token moves is refused.
  if (role && role->isMove) return;
  // The walk runs on the token, so it stops with the board.
  if (role) role->Walk(current);
  // Also reached when the board has no token; then no walk starts.
  Close();
}

}  // namespace orl
