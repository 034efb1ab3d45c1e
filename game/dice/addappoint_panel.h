#pragma once
// The extra-step window of an Appoint cell: the player picks 1 to 6 steps and
// confirms, and the token walks that many cells at once, triggering the cell
// it lands on. Closing without confirming forfeits the steps.
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/core/panel_base.h"

namespace orl {

class AddappointPanel;

// One step button, "BG/Select/" followed by its number.
struct SelectButton {
  SelectButton(AddappointPanel& window, int number);
  eng::Handle<eng::Button> button;
};

class AddappointPanel : public PanelBase {
  ORL_PANEL(AddappointPanel)
 public:
  // The open window, or null.
  static AddappointPanel* Instance();

  // The colours of a step button: only the chosen one (alpha 1) is drawn at rest.
  static eng::ColorBlock SelectColors(float alpha);

  std::vector<eng::Handle<eng::Button>> selectButton;  // the steps 1 to 6
  int current = 0;                                     // the steps picked; 0 until one is

  void OnInit() override;
  void Inited() override;
  void OnSelect(int n);
  // Walks `current` steps and closes; nothing without a pick, nor while the token moves.
  void OnClickYes();
};

}  // namespace orl
