#pragma once
// The room screen: the room (background "BG", objects in "Content", the drag
// layer "UI/Temp"), the catalogue with its tabs and lists on the right, the
// menu (suit book, clear the room, music) on the left with the handle that
// collapses both, the drop-to-delete target, and the photo screen that saves
// the room as a picture or shares it. The room is restored from
// "RoomSave_0.data" when the screen is created and written back when it is
// destroyed and whenever the application loses focus.
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/time/sequence.h"
#include "game/core/panel_base.h"
#include "game/data/local_data.h"

namespace eng {
struct LayoutTemplate;
class CanvasGroup;
class Image;
class Node;
}  // namespace eng

namespace orl {

class RoomGridBodyItem;

class RoomPanel : public PanelBase {
  ORL_PANEL(RoomPanel)
 public:
  // The live room screen, or null.
  static RoomPanel* Instance();

  bool menuHidden = false;
  eng::Rect captureRect;
  std::string photoPath;

  // The background: setting it shows the full-size picture of that room object.
  int BGID() const { return bgId_; }
  void SetBGID(int id);
  eng::Image* BgImage();

  eng::Node* Content() const { return content_.Get(); }
  eng::Node* Temp() const { return temp_.Get(); }
  // The drop target that deletes a dragged object ("UI/Delete").
  eng::Node* DeleteTarget() const { return deleteTarget_.Get(); }

  // The delete target on and the camera button off while an object is dragged.
  void SetDeleteIcon(bool on);
  // The saved doll of that number, or none when its file is missing or unreadable.
  std::optional<LocalRoleData> CreateRoleByData(int id) const;

  // The room as a record: the background and every object under Content, back to front.
  LocalRoomData MakeRecord() const;
  // Writes the room to "RoomSave_0.data".
  void Save();
  void RestoreRoom(const LocalRoomData& record);
  // Every object goes and the cascade starts again at 0; the background stays.
  void ClearRoom();

  void ShowMenu(bool show);
  void Flex();
  void ShareScreenPanel(bool show);
  void ScreenInit();
  void OpenScreen();
  void CloseScreen();
  void ToggleMusic();
  void ShowDeleteTip(bool on);
  // Asks before a saved doll is deleted (the tip "UI/DollDeleteTip"); "Yes"
  // deletes the cell's doll, "No" and "Close" keep it.
  void AskDeleteDoll(RoomGridBodyItem& cell);

  // Saves the room into the pictures folder; `written` (when given) is set
  // when this capture wrote its file.
  eng::Sequence CapturePhoto(std::shared_ptr<bool> written = nullptr);
  // A capture, then the picture handed to the share operation.
  eng::Sequence SharePhoto();
  // The photo screen's two buttons.
  void OnClickSavePhoto();
  void OnClickSharePhoto();

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelArgs& para) override;
  void Destroy(PanelBase* panel, const std::string& name) override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  void BuildCatalogue();
  void RevealOwnedItems();
  void RestoreObject(const LocalRoomDataItem& item);
  void ShowMusicMark();

  std::shared_ptr<const eng::LayoutTemplate> bodyListTemplate_;
  std::shared_ptr<const eng::LayoutTemplate> listTemplate_;
  std::shared_ptr<const eng::LayoutTemplate> tabTemplate_;
  std::shared_ptr<const eng::LayoutTemplate> itemTemplate_;
  int bgId_ = 0;
  bool restored_ = false;  // the saved room has been read back: saving is ours now
  eng::Handle<eng::Image> bgImage_;
  eng::Handle<eng::Node> content_;
  eng::Handle<eng::Node> temp_;
  eng::Handle<eng::Node> scroll_;
  eng::Handle<eng::Node> menu_;
  eng::Handle<eng::Node> screenBtn_;
  eng::Handle<eng::Node> deleteTarget_;
  eng::Handle<eng::CanvasGroup> deleteGroup_;
  eng::Handle<eng::CanvasGroup> deleteTip_;
  eng::Handle<eng::CanvasGroup> dollDeleteTip_;
  eng::Handle<RoomGridBodyItem> dollToDelete_;
  eng::Handle<eng::Node> flex_;
  eng::Handle<eng::Node> flex1_;
  eng::Handle<eng::Node> flex2_;
  eng::Handle<eng::Node> musicOff_;
  eng::Handle<eng::CanvasGroup> screenPanel_;
  eng::Handle<eng::Node> photoControls_;
  eng::Handle<eng::Node> flash_;
  eng::Handle<eng::Image> closeImage_;
};

}  // namespace orl
