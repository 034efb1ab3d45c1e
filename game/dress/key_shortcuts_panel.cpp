/*
 * Sets up the shortcuts window and fills its rows with text.
 */
#include "game/dress/key_shortcuts_panel.h"

#include <string>

#include "game/core/panel_controller.h"

namespace orl {

namespace {
constexpr int kTitleText = 12853;
constexpr int kFirstRowText = 12854;  // each row: the key cap's text, then what the key does
}  // namespace

void KeyShortcutsPanel::OnInit() {
  layoutPath = "Windows/KeyShortcutsPanel";
  panelOrder = PanelOrder::CanvasWindows;
  cacheType = CacheType::RealTime;
}

void KeyShortcutsPanel::Inited() {
  SetLangText("bg/Title/Text", kTitleText);
  // Ids run in step with kRows, two to a row: the third row, "Wear", gets 12858 and 12859.
  // Reordering kRows therefore also moves the texts.
  int text = kFirstRowText;
  for (const char* row : kRows) {
    const std::string path = std::string("bg/List/") + row;
    SetLangText(path + "/Key/Text", text++);
    SetLangText(path + "/Does", text++);
  }
  OnClick("bg/Close", [] { PanelController::Instance().Close(KeyShortcutsPanel::kTypeName); });
}

}  // namespace orl
