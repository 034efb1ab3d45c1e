#pragma once
// The small window F1 opens over the dress screen: the keyboard's shortcuts,
// each a key cap and what it does. Its close button and Escape close it.
#include "game/core/panel_base.h"

namespace orl {

class KeyShortcutsPanel : public PanelBase {
  ORL_PANEL(KeyShortcutsPanel)
 public:
  // The rows' node names under "bg/List", in the window's order.
  static constexpr const char* kRows[] = {"Tabs", "Items", "Wear", "Undo", "Redo", "Fullscreen", "Escape", "Help"};

  void OnInit() override;
  void Inited() override;
};

}  // namespace orl
