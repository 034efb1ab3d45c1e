#pragma once
// The dress-up screen: the doll on the left, the catalogue (tabs and item
// columns) on the right, a menu with the suit book, quiz, clear and music buttons,
// the fold handle, and the save and clear dialogs. Opens for a new doll, for
// editing a saved one or for a new doll wearing a book suit; saving numbers
// new dolls with the progress counter and moves on to the room screen.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/panel_base.h"
#include "game/data/shared_types.h"

namespace eng {
class CanvasGroup;
class Image;
struct LayoutTemplate;
}  // namespace eng

namespace orl {

class DressTools;

class DressPanel : public PanelBase {
  ORL_PANEL(DressPanel)
 public:
  // The open dress screen, or null.
  static DressPanel* Instance();

  // What other screens ask of an open dress screen; each does nothing while
  // none is open.
  // Shows items in the catalogue (a suit unlocked meanwhile).
  static void RevealItems(const std::vector<int32_t>& itemIds);
  // Takes everything but the body off the doll.
  static void TakeOffAll();
  // Puts on every item of book `bookId`.
  static void PutOnBook(int32_t bookId);

  float offsetX = -100.0f;
  bool folded = false;
  bool isNewDoll = false;

  // Slides the doll area to x over 0.2 s (the catalogue is out at that x).
  void SetPlayerPosAni(float x);
  // Folds the catalogue away to show the whole doll, or brings it back.
  void Flex();
  // Shows or hides the clear dialog.
  void Delete(bool on);
  void OpenSaveTip();
  void CloseSaveTip();
  void SaveAndLeave(bool toRoom);
  void ToggleMusic();

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelArgs& para) override;
  void OnShowed() override;
  void Destroy(PanelBase* panel, const std::string& name) override;
  void OnDestroy() override;

  eng::Node* player() const { return player_.Get(); }
  eng::Node* catalogue() const { return scroll_.Get(); }
  eng::Node* menu() const { return menu_.Get(); }

 private:
  void BuildCatalogue();
  void RevealOwnedItems();
  void ShowMusicMark();

  eng::Handle<eng::Node> scroll_;
  eng::Handle<eng::Node> player_;
  eng::Handle<eng::Node> menu_;
  eng::Handle<eng::CanvasGroup> saveTip_;
  eng::Handle<eng::CanvasGroup> deleteTip_;
  eng::Handle<eng::Node> flex1_;
  eng::Handle<eng::Node> flex2_;
  eng::Handle<eng::Node> musicOff_;
  eng::Handle<DressTools> tools_;
  float toolsX_ = 0;  // the tool bar's place beside the menu, as the layout has it
  std::shared_ptr<const eng::LayoutTemplate> columnTemplate_;
  std::shared_ptr<const eng::LayoutTemplate> tabTemplate_;
  std::shared_ptr<const eng::LayoutTemplate> itemTemplate_;
};

// The screens the dress screen leads to. Each throws a ContentError while
// that screen is not part of the build.
void OpenBookFromDress();
void OpenRoomFromDress();

}  // namespace orl
