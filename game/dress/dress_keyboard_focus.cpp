#include "game/dress/dress_keyboard_focus.h"

#include <algorithm>
#include <initializer_list>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/panel_controller.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_horizontal_item.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_vertical_item.h"
#include "game/dress/key_shortcuts_panel.h"

namespace orl {

namespace {

constexpr const char* kStrip = "UI/Scroll/Horizontal";
constexpr const char* kFoldHandle = "UI/Flex";
// How far the frame stands out round an item (the grid's spacing is 12); on a
// tab it keeps to the tab, which fills the strip's height.
constexpr float kItemFramePad = 5.0f;

// A key press on a button is a press and a click: the tap sound, then its action.
void PressAsAClick(eng::Node& node) {
  auto* button = node.GetComponent<eng::Button>();
  if (!button || !button->IsInteractable()) return;
  if (eng::Button::onAnyPress) eng::Button::onAnyPress(*button);
  button->Press();
}

// The pointer could press `node` now: on screen and not covered.
bool Reachable(const eng::Node* node) {
  const eng::EventSystem* events = eng::EventSystem::current();
  if (!node || !events || !node->activeInHierarchy()) return false;
  const eng::Vec2 p = eng::EventSystem::CentreOnScreen(*node);
  if (p.x < 0 || p.y < 0 || p.x >= eng::Screen::width || p.y >= eng::Screen::height) return false;
  return events->Reaches(*node, p);
}

bool AnyKeyDown(std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [](const char* name) { return eng::Input::GetKeyDown(name); });
}

}  // namespace

std::vector<DressHorizontalItem*> TabFocusOrder() {
  std::vector<DressHorizontalItem*> tabs;
  if (!DressData::HasInstance()) return tabs;
  // Any tab leads to the strip; its children are the order on the screen.
  const eng::Node* strip = nullptr;
  for (const auto& [category, tab] : DressData::Instance().DressHorizontal)
    if (DressHorizontalItem* t = tab.Get()) {
      strip = t->node().parent();
      break;
    }
  if (!strip) return tabs;
  for (size_t i = 0; i < strip->childCount(); ++i) {
    const eng::Node* child = strip->child(i);
    if (!child->activeSelf()) continue;
    if (auto* tab = child->GetComponent<DressHorizontalItem>()) tabs.push_back(tab);
  }
  return tabs;
}

std::vector<DressItem*> ItemFocusOrder(const DressVerticalItem& column) {
  std::vector<DressItem*> items;
  const eng::Node& content = column.CreateTransform();
  for (size_t i = 0; i < content.childCount(); ++i) {
    const eng::Node* child = content.child(i);
    if (!child->activeSelf()) continue;  // a hidden button takes no place in the grid
    if (auto* item = child->GetComponent<DressItem>()) items.push_back(item);
  }
  return items;
}

DressKeyboardFocus& DressKeyboardFocus::Attach(eng::Node& panel, eng::Node& frame) {
  auto& keys = *panel.AddComponent<DressKeyboardFocus>();
  keys.frame_ = &frame;
  keys.strip_ = panel.Find(kStrip);
  keys.foldHandle_ = panel.Find(kFoldHandle);
  frame.SetActive(false);
  return keys;
}

eng::Node* DressKeyboardFocus::FrameTarget() const {
  eng::Node* frame = frame_.Get();
  return frame && frame->activeSelf() ? frame->parent() : nullptr;
}

void DressKeyboardFocus::StepTab(int step) {
  const auto tabs = TabFocusOrder();
  if (tabs.empty()) return;
  const BigEquipType open = DressData::Instance().currentOpenGroup;
  const auto at = std::find_if(tabs.begin(), tabs.end(), [open](auto* t) { return t->category == open; });
  const int count = static_cast<int>(tabs.size());
  const int from = at == tabs.end() ? 0 : static_cast<int>(at - tabs.begin());
  const int to = ((from + step) % count + count) % count;
  PressAsAClick(tabs[static_cast<size_t>(to)]->node());
  item_ = nullptr;
  ShowFrame();
}

void DressKeyboardFocus::StepItem(int step) {
  DressData& data = DressData::Instance();
  const DressVerticalItem* column = data.Column(data.currentOpenGroup);
  if (!column) return;
  const auto items = ItemFocusOrder(*column);
  const auto at = std::find(items.begin(), items.end(), item_.Get());
  // The tab stands before the first item.
  const int from = at == items.end() ? -1 : static_cast<int>(at - items.begin());
  const int to = std::clamp(from + step, -1, static_cast<int>(items.size()) - 1);
  item_ = to < 0 ? nullptr : items[static_cast<size_t>(to)];
  ShowFrame();
}

void DressKeyboardFocus::PressFocused() {
  DressItem* item = item_.Get();
  if (!item) return StepItem(1);  // on the tab, Enter goes into its items
  // Enter puts on: what is on already stays on (a second click would take it
  // off); the take-off button, an item of the grid too, takes a category off.
  if (!item->FrameSelected()) PressAsAClick(item->node());
  ShowFrame();
}

void DressKeyboardFocus::ShowFrame() {
  eng::Node* frame = frame_.Get();
  if (!frame || !DressData::HasInstance()) return;
  DressData& data = DressData::Instance();
  openCategory_ = static_cast<int>(data.currentOpenGroup);
  eng::Node* target = nullptr;
  float pad = 0;
  if (DressItem* item = item_.Get()) {
    target = &item->node();
    pad = kItemFramePad;
  } else if (DressHorizontalItem* tab = data.Tab(data.currentOpenGroup)) {
    target = &tab->node();
  }
  if (!target) return HideFrame();
  // On the focused node itself, drawn over it, clipped and scrolled with its list.
  frame->SetParent(target, false);
  frame->SetAsLastSibling();
  eng::RectTransform& rect = frame->rect();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta({2 * pad, 2 * pad});
  rect.SetAnchoredPosition({0, 0});
  frame->SetActive(true);
  for (eng::Node* n = target->parent(); n; n = n->parent())
    if (auto* scroll = n->GetComponent<eng::ScrollRect>()) {
      scroll->ScrollToShow(*frame);
      break;
    }
}

void DressKeyboardFocus::HideFrame() {
  if (eng::Node* frame = frame_.Get()) frame->SetActive(false);
}

bool DressKeyboardFocus::CatalogueOnTop() const { return Reachable(strip_.Get()); }

bool DressKeyboardFocus::ScreenOnTop() const { return Reachable(foldHandle_.Get()); }

void DressKeyboardFocus::Update() {
  if (!DressData::HasInstance()) return;
  if (eng::Input::GetMouseButtonDown(0)) HideFrame();
  // Another tab opened by the pointer or by code, or the item in focus hidden:
  // the focus goes back to the open tab.
  DressData& data = DressData::Instance();
  const bool tabChanged = static_cast<int>(data.currentOpenGroup) != openCategory_;
  const DressItem* item = item_.Get();
  if (tabChanged || (item && !item->node().activeSelf())) {
    item_ = nullptr;
    if (FrameTarget()) ShowFrame();
    openCategory_ = static_cast<int>(data.currentOpenGroup);
  }

  if (eng::Input::GetKeyDown("f1") && ScreenOnTop()) {
    PanelController::Instance().Open<KeyShortcutsPanel>({});
    return;
  }
  if (!AnyKeyDown({"left", "right", "up", "down", "return", "keypad enter"}) || !CatalogueOnTop()) return;
  if (eng::Input::GetKeyDown("left")) StepTab(-1);
  else if (eng::Input::GetKeyDown("right")) StepTab(1);
  else if (eng::Input::GetKeyDown("up")) StepItem(-1);
  else if (eng::Input::GetKeyDown("down")) StepItem(1);
  else PressFocused();
}

}  // namespace orl
