/*
 * Runs the room screen: builds the catalogue, restores the saved room, takes photos and writes the
 * room back. OnInit loads the templates and the room table, then Inited uses them in a fixed
 * order: nodes, catalogue, dolls, photo screen, saved room. The objects live as children of
 * Content, or of Temp while dragged, and no separate list of them is kept; MakeRecord reads the
 * node tree each time. RoomData holds the lookup from categories and ids to lists, tabs and
 * buttons until Destroy resets it. Photos run as sequences over several frames, and sharing waits
 * for a capture.
 */
#include "game/room/room_panel.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/layout.h"
#include "engine/host/directories.h"
#include "engine/render/capture.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/common_object.h"
#include "game/base/guarded.h"
#include "game/core/loader.h"
#include "game/core/out_of_photos.h"
#include "game/core/sound_effects.h"
#include "game/core/panel_controller.h"
#include "game/core/toast_tip.h"
#include "game/platform/tools.h"
#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/data/event_temp_data.h"
#include "game/data/local_data_manager.h"
#include "game/data/table_manager.h"
#include "game/room/room_data.h"
#include "game/room/room_dolls.h"
#include "game/room/room_grid_body_item.h"
#include "game/room/room_grid_item.h"
#include "game/room/room_horizontal_item.h"
#include "game/room/room_item_mgr.h"
#include "game/room/room_move_item.h"
#include "game/room/room_photo.h"
#include "game/room/room_vertical_item.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"

#include "game/base/instance_slot.h"
#include "game/book/book_panel.h"
#include "game/dice/dice_panel.h"
#include "game/panels/rate_panel.h"
#include "game/catalogue/slide.h"
#include "game/core/required.h"
#include "game/data/suit_items.h"

namespace orl {

namespace {

constexpr const char* kBodyListLayout = "Prefabs/Room/RoomBodyVerticalItem";
constexpr const char* kListLayout = "Prefabs/Room/RoomVerticalItem";
constexpr const char* kTabLayout = "Prefabs/Room/RoomHorizontalItem";
constexpr const char* kItemLayout = "Prefabs/Room/RoomGridItem";
constexpr const char* kObjectLayout = "Prefabs/Room/RoomItem";
constexpr const char* kChatLayout = "Prefabs/Room/RoomChatItem";
// The file Inited reads. Save passes only the prefix below with a record whose SaveNameID is 0, so
// prefix, number and this name have to stay in step.
constexpr const char* kRoomFile = "/RoomSave_0.data";
constexpr const char* kRoomPrefix = "RoomSave_";
constexpr int kBookFromRoom = 222;
// More objects than a room can show or a player places; a file with more (damage,
// tampering) would otherwise keep the screen building them for minutes.
constexpr std::size_t kMostRoomObjects = 1000;
constexpr int kBannerPosition = 2;
constexpr int kPhotoSavedText = 10035;
constexpr int kDeleteDollText = 12701;
constexpr float kMenuTime = 0.3f;
// The catalogue slides between these two x positions, a travel of 360 units; the menu travels 180,
// from 0 to kMenuHiddenX.
constexpr float kScrollShownX = -540.0f;
constexpr float kScrollHiddenX = -180.0f;
constexpr float kMenuHiddenX = -180.0f;
constexpr float kPhotoControlsHiddenY = -380.0f;
constexpr float kFlexPhotoX = -180.0f;
constexpr float kContentX = -100.0f;


void OpenBookFromRoom() { PanelController::Instance().Open<BookPanel>({kBookFromRoom}); }

// The dice board in the room's place: the room closes first (saved as on any
// close, its pictures let go) and the board's return opens it again.
void OpenDiceBoard() {
  PanelController& panels = PanelController::Instance();
  panels.Close(RoomPanel::kTypeName);
  panels.Open<DicePanel>({});
}

// Does nothing when there is no CommonObject, so callers need no check of their own.
void SetTapEffect(bool on) {
  if (CommonObject* effect = CommonObject::_instance) effect->SetActive(on);
}

// The tap effect comes back even when a capture is stopped half-way (its
// screen closed): the sequence's frame ends with this.
struct TapEffectBack {
  // A handle rather than a pointer: the effect may be gone by the time the sequence's frame is
  // destroyed, and the destructor checks for that.
  eng::Handle<CommonObject> effect{CommonObject::_instance};
  ~TapEffectBack() {
    if (CommonObject* e = effect.Get()) e->SetActive(true);
  }
};

}  // namespace

RoomPanel* RoomPanel::Instance() { return InstanceSlot<RoomPanel>::Get(); }

// ------------------------------------------------------------------ set-up

void RoomPanel::OnInit() {
  // Registered before anything else, so code reached during the rest of the set-up can already
  // find the screen through Instance().
  InstanceSlot<RoomPanel>::Set(this);
  layoutPath = "Panel/RoomPanel";
  isLoading = true;
  panelOrder = PanelOrder::Canvas;
  cacheType = CacheType::RealTime;
  // The templates are kept for the life of the panel because BuildCatalogue instantiates them once
  // per category or table row.
  bodyListTemplate_ = RequirePrefab(kBodyListLayout);
  listTemplate_ = RequirePrefab(kListLayout);
  tabTemplate_ = RequirePrefab(kTabLayout);
  itemTemplate_ = RequirePrefab(kItemLayout);
  // The table belongs to RoomData, not to this panel, so it is emptied before loading to keep
  // earlier rows out.
  auto& table = RoomData::Instance().RoomTableData;
  table.clear();
  TableManager::Instance().LoadTable("Table/deploy_room", table);
  // The default background; it stands until a saved room brings its own BGID in RestoreRoom.
  bgId_ = CommonData::Instance().GlobalInt("DefaultBGID");
}

void RoomPanel::Inited() {
  // 1. Nodes.
  bgImage_ = &Child<eng::Image>("BG");
  content_ = &Child("Content");
  temp_ = &Child("UI/Temp");
  scroll_ = &Child("UI/Scroll");
  menu_ = &Child("UI/MenuPanel");
  screenBtn_ = &Child("UI/Scroll/Screen");
  deleteTarget_ = &Child("UI/Delete");
  // The same node as deleteTarget_, reached through its canvas group. SetDeleteIcon switches the
  // node for a drag, while ShowMenu changes the group's visibility with the menu, so the two
  // states stay independent.
  deleteGroup_ = &Child<eng::CanvasGroup>("UI/Delete");
  deleteTip_ = &Child<eng::CanvasGroup>("UI/DeleteTip");
  flex_ = &Child("UI/Flex");
  flex1_ = &Child("UI/Flex/flex1");
  flex2_ = &Child("UI/Flex/flex2");
  musicOff_ = &Child("UI/MenuPanel/Music/Image");

  // 2. Buttons.
  OnClick("UI/Flex", &RoomPanel::Flex);
  OnPress("UI/Scroll/Screen", &RoomPanel::OpenScreen);
  OnPress("UI/MenuPanel/BookButton", OpenBookFromRoom);
  // Only asks; the room is emptied by the tip's "Yes" below.
  OnPress("UI/MenuPanel/DeleteAll", [this] {
    ShowDeleteTip(true);
    TrackEvent("Room_ClearBtn");
  });
  OnClick("UI/DeleteTip/bg/Yes", [this] {
    ClearRoom();
    ShowDeleteTip(false);
  });
  for (const char* path : {"UI/DeleteTip/Close", "UI/DeleteTip/bg/No"})
    OnClick(path, [this] { ShowDeleteTip(false); });
  dollDeleteTip_ = &Child<eng::CanvasGroup>("UI/DollDeleteTip");
  OnClick("UI/DollDeleteTip/bg/Yes", [this] {
    // The handle is empty if the cell went away while the tip was open; then nothing is deleted
    // and the tip still closes.
    if (RoomGridBodyItem* cell = dollToDelete_.Get()) cell->Delete();
    eng::SetVisible(*dollDeleteTip_, false);
  });
  for (const char* path : {"UI/DollDeleteTip/Close", "UI/DollDeleteTip/bg/No"})
    OnClick(path, [this] { eng::SetVisible(*dollDeleteTip_, false); });
  OnPress("UI/MenuPanel/Music", &RoomPanel::ToggleMusic);
  OnPress("UI/MenuPanel/DiceButton", OpenDiceBoard);

  // 3. The music-off mark.
  ShowMusicMark();
  // 4. The catalogue.
  BuildCatalogue();
  // 5. The saved dolls.
  if (RoomVerticalItem* dolls = RoomData::Instance().List(RoomMoveType::Body)) BuildDollList(dolls->CreateTransform());
  // 6. The photo screen.
  ScreenInit();
  // 7. The saved room; without one the room starts empty on the default background.
  auto& files = LocalDataManager::Instance();
  // Stays empty when the path cannot be resolved or the file does not exist, which leads to the
  // default background below.
  std::optional<LocalRoomData> saved;
  if (auto path = files.Resolve(kRoomFile); path && std::filesystem::exists(*path))
    saved = files.ReadData<LocalRoomData>(kRoomFile);
  if (saved) {
    RestoreRoom(*saved);
  } else {
    SetBGID(bgId_);
  }
  // Opens the way for Save. Set only after the restore: if set-up stops earlier, or focus is lost
  // before this point, a half-built room cannot overwrite the saved one.
  restored_ = true;
  // 8. Items of owned room suits.
  RevealOwnedItems();
  // 9. Dialog texts.
  SetLangText("UI/DeleteTip/bg/Text", 10015);
  SetLangText("UI/DeleteTip/bg/No/Text", 10019);
  SetLangText("UI/DeleteTip/bg/Yes/Text", 10018);
  SetLangText("UI/DollDeleteTip/bg/Text", kDeleteDollText);
  SetLangText("UI/DollDeleteTip/bg/No/Text", 10019);
  SetLangText("UI/DollDeleteTip/bg/Yes/Text", 10018);
  // 10. The banner.
  if (IAds* ads = AdsController::Instance().AdsInstance()) ads->ShowBanner(kBannerPosition);
  // 11. The room where the catalogue leaves space for it; 12. the share controls
  // hidden; 13. a dice board opened from here would return here.
  eng::DOKill(*content_);
  // Only x is set; y keeps the layout's value. The tweens are stopped first, since a running one
  // could move the room away again.
  content_->rect().SetAnchoredPosition({kContentX, content_->rect().anchoredPosition().y});
  // Needs the nodes ScreenInit looked up in step 6.
  ShareScreenPanel(false);
  CommonData::Instance().M_ToDiceWay = ToDiceWay::Room;
}

// Works in two passes: first a list and a tab for each category, then a button for each table row.
// The second pass finds its column through RoomData, so the lists have to exist before the rows
// are read.
void RoomPanel::BuildCatalogue() {
  auto& data = CommonData::Instance();
  RoomData& room = RoomData::Instance();
  eng::Node& lists = Child("UI/Scroll/Vertical");
  eng::Node& tabs = Child("UI/Scroll/Horizontal/Viewport/mask2d/Content");

  const int count = static_cast<int>(data.RoomPath.size());
  for (int key = 1; key <= count; ++key) {
    if (!data.RoomPath.contains(key)) continue;  // keys run 1..N; a gap is skipped
    // The category comes from the entry's ID, not from its key; the key only gives the order in
    // which lists and tabs are created.
    const auto category = static_cast<RoomMoveType>(data.RoomPath[key].ID);
    const auto& layout = category == RoomMoveType::Body ? *bodyListTemplate_ : *listTemplate_;
    RoomVerticalItem::Create(*eng::Layouts::Instantiate(layout, lists), category);
    RoomHorizontalItem::Create(*eng::Layouts::Instantiate(*tabTemplate_, tabs), category);
  }
  for (const auto& [id, row] : room.RoomTableData) {
    RoomVerticalItem* column = room.List(row.categoryId);
    if (!column) continue;  // a category without a list
    RoomGridItem::Create(*eng::Layouts::Instantiate(*itemTemplate_, column->CreateTransform()), row);
  }
  // Opens the list and the tab of the same group, so that the column shown and the highlighted tab
  // agree from the start.
  if (RoomVerticalItem* open = room.List(room.currentOpenGroup)) open->SetCanvasActive(true);
  if (RoomHorizontalItem* openTab = room.Tab(room.currentOpenGroup)) openTab->SetActive(true);
}

// Has to run after BuildCatalogue, which creates the buttons. A suit item without a button in the
// catalogue is skipped.
void RoomPanel::RevealOwnedItems() {
  auto& data = CommonData::Instance();
  RoomData& room = RoomData::Instance();
  for (int itemId : SuitItems(data, data.GameData().GetRoomSuit()))
    if (RoomGridItem* button = room.GridItem(itemId)) button->Lock(true);
}

void RoomPanel::OnShow(const PanelArgs&) {
  TrackEvent("DIYPanel");
  // Once per install, after the player's third saved doll.
  if (RatingDue()) eng::StartSequence(*this, OfferRating());
}

// ------------------------------------------------------------------ the room

void RoomPanel::SetBGID(int id) {
  // The id is stored even when there is no image to show it on, so MakeRecord still saves the
  // chosen background.
  bgId_ = id;
  if (eng::Image* image = BgImage()) image->sprite = LoaderManager::Instance().loader().GetABSprite(std::to_string(id));
}

// Looks "BG" up again whenever the handle is empty, so the background can be set before Inited has
// filled it, as long as panelTransform exists. Returns null when neither way finds an image.
eng::Image* RoomPanel::BgImage() {
  if (!bgImage_ && panelTransform)
    if (eng::Node* bg = panelTransform->Find("BG")) bgImage_ = bg->GetComponent<eng::Image>();
  return bgImage_.Get();
}

void RoomPanel::SetDeleteIcon(bool on) {
  if (deleteTarget_) deleteTarget_->SetActive(on);
  if (screenBtn_) screenBtn_->SetActive(!on);
}

std::optional<LocalRoleData> RoomPanel::CreateRoleByData(int id) const { return ReadSavedDoll(id); }

// Adds the record's objects without clearing the room first; a caller restoring over a filled room
// has to call ClearRoom itself. Records run from back to front, so of 1200 entries the 1000
// rearmost are built and the front 200 are left out.
void RoomPanel::RestoreRoom(const LocalRoomData& record) {
  SetBGID(record.BGID);
  const auto& items = record.localRoomDataItems;
  const std::size_t count = std::min(items.size(), kMostRoomObjects);
  if (count < items.size())
    eng::LogWarning("the saved room holds " + std::to_string(items.size()) + " objects; the first " +
                    std::to_string(count) + " are put back");
  for (std::size_t i = 0; i < count; ++i) {
    const LocalRoomDataItem& item = items[i];
    // Caught per object, so one that cannot be built does not cost the player the rest of the
    // room.
    try {
      RestoreObject(item);
    } catch (const std::exception& e) {
      eng::LogError(std::string("a saved room object was left out: ") + e.what());
    }
  }
}

// The counterpart of MakeRecord's switch: a doll is found by SaveNameID, the other kinds by ID. A
// new kind of object needs a case in both places.
void RoomPanel::RestoreObject(const LocalRoomDataItem& item) {
  RoomMoveItem* object = nullptr;
  switch (item.type) {
    case RoomMoveType::Body: {
      auto doll = CreateRoleByData(item.SaveNameID);
      if (!doll) return;  // the doll was deleted
      object = CreateRoomDoll(*doll);
      break;
    }
    case RoomMoveType::Decorate:
    case RoomMoveType::Word:
    case RoomMoveType::Chat:
      // A bubble has a layout of its own; decorations and word art share one and differ only in
      // type and picture.
      object = RoomItemMgr::CreateObject(item.type == RoomMoveType::Chat ? kChatLayout : kObjectLayout, item.type,
                                         item.ID);
      if (object) object->SetSprite(LoaderManager::Instance().loader().GetABSprite(std::to_string(item.ID)));
      break;
    default:
      return;
  }
  if (!object) return;
  // The recorded place replaces whatever position the object was created with.
  object->node().rect().SetAnchoredPosition({item.posX, item.posY});
  if (item.type == RoomMoveType::Chat) object->SetText(item.Text);
}

LocalRoomData RoomPanel::MakeRecord() const {
  LocalRoomData record;
  // This number selects the save file, see kRoomFile.
  record.SaveNameID = 0;
  record.BGID = bgId_;
  eng::Node* content = content_.Get();
  // Without the Content node the record holds the background alone.
  if (!content) return record;

  // Keeps the position beside the item, because for a held object it has to be computed and cannot
  // be read from its own node.
  struct Placed {
    RoomMoveItem* item;
    eng::Vec2 local;
  };
  std::vector<Placed> objects;
  std::vector<RoomMoveItem*> found;
  content->GetComponentsInChildren(found, true);
  for (RoomMoveItem* item : found) {
    const eng::Vec3 p = item->node().rect().localPosition();
    objects.push_back({item, {p.x, p.y}});
  }
  // An object held in the drag layer (focus lost mid-drag) is kept at the
  // place it will drop back to, so a kill in the background loses nothing.
  if (eng::Node* temp = temp_.Get()) {
    // A held object's localPosition is relative to the drag layer, so its world position is
    // converted into Content's space to match the others.
    const eng::Affine toContent = content->rect().WorldToLocal();
    std::vector<RoomMoveItem*> held;
    temp->GetComponentsInChildren(held, true);
    for (RoomMoveItem* item : held) {
      const eng::Vec3 world = item->node().rect().position();
      // The remembered sibling index, limited to the list. With 5 objects, index 2 inserts before
      // the third, 9 is cut to 5 and appends, and -1 becomes 0. Without the limit the insert below
      // could go past the end.
      const size_t at = std::min(objects.size(), static_cast<size_t>(std::max(0, item->dragSiblingIndex)));
      objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(at),
                     Placed{item, toContent.Apply({world.x, world.y})});
    }
  }
  for (const Placed& placed : objects) {
    const RoomMoveItem& item = *placed.item;
    LocalRoomDataItem saved;
    saved.posX = placed.local.x;
    saved.posY = placed.local.y;
    switch (item.moveType) {
      case RoomMoveType::Body:
        saved.type = RoomMoveType::Body;
        saved.ID = 0;
        // For a doll SaveDataID is the number of its saved file, so it goes into SaveNameID; for
        // the other kinds it is the object's id and goes into ID.
        saved.SaveNameID = item.SaveDataID;
        break;
      case RoomMoveType::Decorate:
      case RoomMoveType::Word:
        saved.type = item.moveType;
        saved.ID = item.SaveDataID;
        break;
      case RoomMoveType::Chat:
        saved.type = RoomMoveType::Chat;
        saved.ID = item.SaveDataID;
        // Read from what the bubble shows, so the player's edits are saved and not the text it
        // began with.
        saved.Text = item.ShownText();
        break;
      default:
        continue;  // no kind a restore could rebuild
    }
    record.localRoomDataItems.push_back(std::move(saved));
  }
  return record;
}

void RoomPanel::Save() {
  // Before the saved room has been read back there is nothing of ours to write.
  if (!restored_) return;
  LocalDataManager::Instance().SaveData(MakeRecord(), kRoomPrefix);
}

void RoomPanel::ClearRoom() {
  // Counts down, so the indices still to be visited hold even if destroying a child shifts the
  // ones after it. An object in the drag layer is not touched, and the file changes only at the
  // next Save.
  if (eng::Node* content = content_.Get())
    for (size_t i = content->childCount(); i-- > 0;) eng::Destroy(content->child(i));
  CommonData::Instance().GameData().SetRoomPos(0);
}

// ------------------------------------------------------------------ menus

void RoomPanel::ShowMenu(bool show) {
  // Flex reads this to decide the next direction, so each change of the menu has to go through
  // ShowMenu.
  menuHidden = !show;
  if (eng::CanvasGroup* group = deleteGroup_.Get()) eng::SetVisible(*group, show);
  // The handle's two pictures: flex1 while the menu is open, flex2 while it is collapsed.
  if (flex1_) flex1_->SetActive(show);
  if (flex2_) flex2_->SetActive(!show);
  SlideX(scroll_.Get(), show ? kScrollShownX : kScrollHiddenX, kMenuTime);
  SlideX(menu_.Get(), show ? 0.0f : kMenuHiddenX, kMenuTime);
  TrackEvent("LookAllBtn");
}

// Passing the hidden flag as `show` makes it a toggle: hidden (true) calls ShowMenu(true), which
// sets the flag to false.
void RoomPanel::Flex() { ShowMenu(menuHidden); }

// Moves the photo controls and the handle in opposite roles: with the controls at 0 the handle is
// at -180, and with the controls at -380 it is back at 0.
void RoomPanel::ShareScreenPanel(bool show) {
  SlideY(photoControls_.Get(), show ? 0.0f : kPhotoControlsHiddenY, kMenuTime);
  SlideX(flex_.Get(), show ? kFlexPhotoX : 0.0f, kMenuTime);
}

void RoomPanel::ShowDeleteTip(bool on) {
  if (eng::CanvasGroup* tip = deleteTip_.Get()) eng::SetVisible(*tip, on);
}

void RoomPanel::AskDeleteDoll(RoomGridBodyItem& cell) {
  // One cell is remembered at a time; a later request replaces it, and "Yes" acts on the latest.
  dollToDelete_ = &cell;
  if (eng::CanvasGroup* tip = dollDeleteTip_.Get()) eng::SetVisible(*tip, true);
}

void RoomPanel::ToggleMusic() {
  auto& progress = CommonData::Instance().GameData();
  progress.SetMusicSwitch(!progress.MusicSwitch());
  // After the switch is set, because the mark is drawn from the stored value.
  ShowMusicMark();
  TrackEvent("MusicBtn");
}

void RoomPanel::ShowMusicMark() {
  if (musicOff_) musicOff_->SetActive(!CommonData::Instance().GameData().MusicSwitch());
}

// ------------------------------------------------------------------ photos

void RoomPanel::ScreenInit() {
  screenPanel_ = &Child<eng::CanvasGroup>("ScreenPanel");
  photoControls_ = &Child("ScreenPanel/UI");
  flash_ = &Child("ScreenPanel/flash");
  closeImage_ = &Child<eng::Image>("ScreenPanel/Close");
  OnClick("ScreenPanel/UI/Screen", &RoomPanel::OnClickSavePhoto);
  OnClick("ScreenPanel/UI/Share", &RoomPanel::OnClickSharePhoto);
  OnClick("ScreenPanel/Close", &RoomPanel::CloseScreen);
  Child<eng::Button>("ScreenPanel/Ratio");  // present, and does nothing
  // Taken once, at set-up. CapturePhoto uses only the width and height.
  captureRect = eng::Rect{0, 0, static_cast<float>(eng::Screen::width), static_cast<float>(eng::Screen::height)};
}

// Collapses the menu and brings in the photo controls; CloseScreen undoes the same three steps.
void RoomPanel::OpenScreen() {
  ShareScreenPanel(true);
  ShowMenu(false);
  if (eng::CanvasGroup* screen = screenPanel_.Get()) eng::SetVisible(*screen, true);
  auto& flags = EventTempData::Instance();
  TrackFirstTime("Orlaine_FirstPhotoBtn", [&] { return flags.Event_IsFirstClickPhotoBtn(); },
                 [&](bool v) { flags.SetEvent_IsFirstClickPhotoBtn(v); });
  TrackEvent("PhotoClickBtn");
}

void RoomPanel::CloseScreen() {
  ShowMenu(true);
  ShareScreenPanel(false);
  if (eng::CanvasGroup* screen = screenPanel_.Get()) eng::SetVisible(*screen, false);
}

// Starting the sequence does not wait for it, so the events below count taps, whether or not a
// photo gets written.
void RoomPanel::OnClickSavePhoto() {
  eng::StartSequence(*this, CapturePhoto());
  auto& flags = EventTempData::Instance();
  TrackFirstTime("Orlaine_FirstSavePhotoToLocal", [&] { return flags.Event_IsFirstSavePhotoToLocal(); },
                 [&](bool v) { flags.SetEvent_IsFirstSavePhotoToLocal(v); });
  TrackEvent("PhotoToLocalClickBtn");
}

void RoomPanel::OnClickSharePhoto() {
  eng::StartSequence(*this, SharePhoto());
  auto& flags = EventTempData::Instance();
  TrackFirstTime("Orlaine_FirstSharePhoto", [&] { return flags.Event_IsFirstSharePhotoToOther(); },
                 [&](bool v) { flags.SetEvent_IsFirstSharePhotoToOther(v); });
  TrackEvent("SharePhotoClickBtn");
}

// Runs over four frames, split by three waits. `written` is taken by value so that the flag lives
// as long as the sequence, even if the caller has ended.
eng::Sequence RoomPanel::CapturePhoto(std::shared_ptr<bool> written) {
  // 1. Everything but the room out of the picture; the flash for one frame.
  TapEffectBack tapEffectBack;
  // The guard above is already in place, so the effect returns however the sequence ends. It stays
  // off until then, not just for the capture.
  SetTapEffect(false);
  if (photoControls_) photoControls_->SetActive(false);
  if (eng::Image* close = closeImage_.Get()) close->SetEnabled(false);
  if (flash_) flash_->SetActive(true);
  PlaySound(SoundEffect::Photo);
  co_await eng::NextFrame{};

  // 2. The room as the camera draws it now.
  if (flash_) flash_->SetActive(false);
  const int width = static_cast<int>(captureRect.width);
  const int height = static_cast<int>(captureRect.height);
  std::shared_ptr<eng::Picture> picture;
  if (width > 0 && height > 0) {
    // Lives to the end of this block and so has to be declared before the capture it covers.
    const HiddenFromPhotos roomAlone(node().scene());  // no banner strip in the picture
    picture = eng::CaptureScene(node().scene(), width, height);
  }

  // 3. Into the pictures folder.
  std::string error = "the screen cannot be captured";
  std::optional<std::filesystem::path> path;
  if (picture) path = WritePhoto(*picture, eng::Directories::Pictures(), PhotoFileName(PhotoClock()), error);
  if (path) {
    // Changed only on success; after a failed capture it still names the previous photo, so
    // callers go by `written`.
    photoPath = path->string();
    if (written) *written = true;
  } else {
    eng::LogError("photo not saved: " + error);
  }
  co_await eng::NextFrame{};

  // 4. Listed in the gallery.
  if (path) Tools::Instance().ScanFile({photoPath});
  co_await eng::NextFrame{};

  // 5. The controls come back; only a photo that was written is confirmed.
  if (photoControls_) photoControls_->SetActive(true);
  // Restored on failure too, so the player can try again or leave.
  if (eng::Image* close = closeImage_.Get()) close->SetEnabled(true);
  if (path) PanelController::Instance().Open<ToastTip>({ToastType::LangID, kPhotoSavedText});
}

eng::Sequence RoomPanel::SharePhoto() {
  // Shared by two sequences that run on their own, either of which may end first.
  auto written = std::make_shared<bool>(false);
  const eng::SequenceHandle capture = eng::StartSequence(*this, CapturePhoto(written));
  // Resumes after the whole capture, when the file has been written and passed to ScanFile and the
  // controls are back.
  co_await capture;
  // A failed capture shares nothing rather than an older photo.
  if (*written) Tools::Instance().ShareSprite(photoPath, "share", "share");
}

// ------------------------------------------------------------------ teardown

void RoomPanel::Destroy(PanelBase* panel, const std::string& name) {
  // Comes first: MakeRecord reads the objects from the node tree, which has to be intact.
  // Resetting RoomData lets the next opening build its catalogue lookup afresh.
  Save();
  RoomData::ResetInstance();
  PanelBase::Destroy(panel, name);
  LoaderManager::Instance().loader().UnloadUnUsedAtlas(true);
  if (IAds* ads = AdsController::Instance().AdsInstance()) ads->HideBanner();
}

void RoomPanel::OnDestroy() {
  // The loader manager may already be gone when this runs, as at shutdown, so it is checked for
  // before use.
  if (LoaderManager::HasInstance()) LoaderManager::Instance().loader().UnloadUnUsedAtlas(false);
}

void RoomPanel::OnApplicationFocus(bool hasFocus) {
  // Only losing focus writes. This can happen in the middle of a drag, which MakeRecord allows
  // for, or during set-up, when Save itself declines.
  if (!hasFocus) Save();
}

}  // namespace orl
