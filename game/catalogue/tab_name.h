#pragma once
// A category tab's name, shown in a small dark tag just under the tab while
// the pointer rests on it: the tabs show only a picture. The one tag
// ("Prefabs/Catalogue/TabName") lives on the tips layer, above the strip's
// mask, and follows whichever tab the pointer is on.
#include <string>

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace orl {

class TabName : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
 public:
  // Names the tab on `node` with language text `textId`.
  static TabName& Attach(eng::Node& node, int textId);

  std::string text;

  // The tag node while it exists (shown or not), for tests and scripts.
  static eng::Node* Tag();

  void OnPointerEnter(eng::PointerEventData& data) override;
  void OnPointerExit(eng::PointerEventData& data) override;
  void OnDisable() override;

 private:
  void Show();
  void Hide();
};

}  // namespace orl
