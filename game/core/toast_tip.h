#pragma once
// A short message that slides in from below and closes itself a second later.
#include "game/core/panel_base.h"

namespace orl {

enum class ToastType : int32_t {
  LangID = 0,  // the second argument is a language-text id
  Text = 1,    // the second argument is shown as it is
};

class ToastTip : public PanelBase {
  ORL_PANEL(ToastTip)
 public:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  void OpenAnimation() override;
  // The self-close: clears the back key's exit arming, then closes the toast.
  void Delet();
};

// The text form of a boxed toast value (ints, floats, strings).
std::string ToastValueText(const std::any& value);

}  // namespace orl
