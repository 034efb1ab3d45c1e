#pragma once
// The window that carries the tutorial guide over the first dress screen of
// an install. A guide that was finished or skipped is remembered and never
// shown again.
#include <string>

#include "engine/time/sequence.h"
#include "game/core/panel_base.h"

namespace orl {

class GuidePanel : public PanelBase {
  ORL_PANEL(GuidePanel)
 public:
  void OnInit() override;
  void Inited() override;
  // The guide ended, finished or skipped: remembered for good, then closed.
  void Finished();
};

// Whether the guide is still to be shown.
bool GuideWanted();
// Waits until the window of type name `window` is closed, then opens the
// guide if it is still wanted. Started on the screen the guide explains, it
// ends with that screen.
eng::Sequence GuideAfter(std::string window);

}  // namespace orl
