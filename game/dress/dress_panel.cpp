/*
 * Runs the dress screen: it builds the catalogue and the doll, sets the outfit to start from, and
 * handles folding, the dialogs and saving. Inited builds the catalogue before it reveals owned
 * items, because reveals find their buttons through DressData. OnShow relies on those buttons too
 * and clears the categories before it dresses a new, edited or suit doll. SaveAndLeave gives a new
 * doll its number before writing her. Destroy discards DressData, so no button registry carries
 * over to the next opening.
 */
#include "game/dress/dress_panel.h"

#include <string>

#include "engine/assets/layout.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/base/guarded.h"
#include "game/base/instance_slot.h"
#include "game/catalogue/slide.h"
#include "game/core/required.h"
#include "game/core/sound_effects.h"
#include "game/data/suit_items.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/data/event_temp_data.h"
#include "game/data/saved_dolls.h"
#include "game/core/toast_tip.h"
#include "game/dress/color_panel.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_horizontal_item.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_item_mgr.h"
#include "game/dress/dress_keyboard_focus.h"
#include "game/dress/dress_role.h"
#include "game/dress/dress_tools.h"
#include "game/dress/dress_vertical_item.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"

#include "game/book/book_panel.h"
#include "game/panels/guide_panel.h"
#include "game/quiz/select_panel.h"
#include "game/room/room_panel.h"

namespace orl {

namespace {

constexpr const char* kColumnLayout = "Prefabs/Dress/DressVerticalItem";
constexpr const char* kTabLayout = "Prefabs/Dress/DressHorizontalItem";
constexpr const char* kItemLayout = "Prefabs/Dress/DressItem";
constexpr const char* kRoleLayout = "Prefabs/Role/Role";
constexpr int kBookFromDress = 111;
constexpr int kBannerPosition = 2;
// Language ids of the toasts SaveAndLeave shows when it refuses: no number left, and doll or
// counter not saved.
constexpr int kNoDollNumberLeftText = 12900;
constexpr int kDollNotSavedText = 12901;
constexpr float kSlideTime = 0.2f;
constexpr float kFoldTime = 0.3f;
constexpr float kDollX = -100.0f;
// Flex slides the catalogue between these two positions; folding moves it 640 units to the right,
// from -540 to 100.
constexpr float kCatalogueOutX = -540.0f;
constexpr float kCatalogueFoldedX = 100.0f;
constexpr float kMenuFoldedX = -180.0f;

// The save events, after either button of the save dialog.
void ReportSave() {
  auto& flags = EventTempData::Instance();
  TrackFirstTime("Orlaine_FirstSavedBtn", [&] { return flags.Event_IsFirstClickSaveDBtn(); },
                 [&](bool v) { flags.SetEvent_IsFirstClickSaveDBtn(v); });
  TrackEvent("SaveClickBtn");
}

}  // namespace

void OpenBookFromDress() { PanelController::Instance().Open<BookPanel>({kBookFromDress}); }

void OpenRoomFromDress() { PanelController::Instance().Open<RoomPanel>({}); }

DressPanel* DressPanel::Instance() { return InstanceSlot<DressPanel>::Get(); }

void DressPanel::RevealItems(const std::vector<int32_t>& itemIds) {
  // With the screen closed there is no button to show. Items of owned suits and unlocked books are
  // shown by RevealOwnedItems when the screen is next built.
  if (!PanelController::Instance().IsOpen(kTypeName) || !DressData::HasInstance()) return;
  for (int32_t itemId : itemIds)
    if (DressItem* item = DressData::Instance().GridItem(itemId)) item->Lock(true);
}

void DressPanel::TakeOffAll() {
  // The body stays on, as it does after Yes in the delete dialog.
  if (PanelController::Instance().IsOpen(kTypeName)) DressItemMgr::Instance().ClearAll(false);
}

void DressPanel::PutOnBook(int32_t bookId) {
  if (DressRole* role = DressRole::Instance()) role->CreateByBook(bookId);
}

void DressPanel::OnInit() {
  InstanceSlot<DressPanel>::Set(this);
  isLoading = true;
  layoutPath = "Panel/DressPanel";
  panelOrder = PanelOrder::Canvas;
  cacheType = CacheType::RealTime;
  // The three templates must be set before Inited runs, since BuildCatalogue makes the columns,
  // tabs and item buttons from them.
  columnTemplate_ = RequirePrefab(kColumnLayout);
  tabTemplate_ = RequirePrefab(kTabLayout);
  itemTemplate_ = RequirePrefab(kItemLayout);
}

void DressPanel::Inited() {
  // 1. Nodes and buttons.
  scroll_ = &Child("UI/Scroll");
  player_ = &Child("Player");
  menu_ = &Child("UI/MenuPanel");
  saveTip_ = &Child<eng::CanvasGroup>("UI/SaveTip");
  deleteTip_ = &Child<eng::CanvasGroup>("UI/DeleteTip");
  flex1_ = &Child("UI/Flex/flex1");
  flex2_ = &Child("UI/Flex/flex2");
  musicOff_ = &Child("UI/MenuPanel/Music/Image");

  OnPress("UI/Scroll/Save", &DressPanel::OpenSaveTip);
  OnPress("UI/MenuPanel/Delete", [this] {
    Delete(true);
    TrackEvent("Dress_ClearBtn");
  });
  OnClick("UI/Flex", &DressPanel::Flex);
  OnClick("UI/SaveTip/Close", &DressPanel::CloseSaveTip);
  // The outfit is cleared first and the dialog hidden after; No and Close only hide it.
  OnClick("UI/DeleteTip/bg/Yes", [this] {
    DressItemMgr::Instance().ClearAll(false);
    Delete(false);
  });
  for (const char* path : {"UI/DeleteTip/bg/No", "UI/DeleteTip/Close"}) OnClick(path, [this] { Delete(false); });
  OnPress("UI/MenuPanel/BookButton", OpenBookFromDress);
  OnPress("UI/MenuPanel/QuizButton", OpenQuiz);
  OnPress("UI/MenuPanel/Music", &DressPanel::ToggleMusic);
  tools_ = Child("UI/Tools").AddComponent<DressTools>();
  // Keeps the tool bar's resting x from the layout, so that Flex can bring it back after sliding
  // it out.
  toolsX_ = tools_->node().rect().anchoredPosition().x;

  // 2. The music-off mark.
  ShowMusicMark();
  // 3. The catalogue.
  BuildCatalogue();
  // 4. The doll.
  eng::Layouts::Instantiate(*RequirePrefab(kRoleLayout), *player_);
  // 5. The Body column, owned suits and unlocked books.
  RevealOwnedItems();
  // 6. Dialog texts.
  SetLangText("UI/SaveTip/bg/Text", 10023);
  SetLangText("UI/SaveTip/bg/No/Text", 10019);
  SetLangText("UI/SaveTip/bg/Yes/Text", 10018);
  SetLangText("UI/DeleteTip/bg/Text", 10024);
  SetLangText("UI/DeleteTip/bg/No/Text", 10019);
  SetLangText("UI/DeleteTip/bg/Yes/Text", 10018);
  // 7. The banner.
  if (IAds* ads = AdsController::Instance().AdsInstance()) ads->ShowBanner(kBannerPosition);
  // 8. The suit book over the first dress screen of the run.
  auto& data = CommonData::Instance();
  if (data.isFirstOpenDress) {
    // Cleared before the book opens, so later dress screens of the run skip this block.
    data.isFirstOpenDress = false;
    Guarded(OpenBookFromDress)();
    // An install's first dress screen guides the player once the book is closed.
    if (GuideWanted()) eng::StartSequence(*this, GuideAfter(std::string(BookPanel::kTypeName)));
  }
  // 9. The doll area where the catalogue leaves room for it.
  eng::DOKill(*player_);
  // Only x changes; y stays as the layout has it. The tween on the doll is stopped first, as it
  // would otherwise go on moving her away from this position.
  player_->rect().SetAnchoredPosition({kDollX, player_->rect().anchoredPosition().y});
  // 10. A dice board opened from here would return here; 11. the visit is reported.
  data.M_ToDiceWay = ToDiceWay::Dress;
  TrackEvent("DressPanel");
  // 12. The keyboard.
  DressKeyboardFocus::Attach(*panelTransform, Child("UI/Scroll/KeyFocus"));
}

void DressPanel::BuildCatalogue() {
  auto& data = CommonData::Instance();
  eng::Node& columns = Child("UI/Scroll/Vertical");
  eng::Node& tabs = Child("UI/Scroll/Horizontal/Viewport/mask/Content");
  const int count = static_cast<int>(data.DressPath.size());
  // The keys of DressPath must run from 1 to its size without gaps: with three rows, keys 1, 2 and
  // 3 are read. Each row yields a column and a tab for the same category.
  for (int key = 1; key <= count; ++key) {
    const auto& row = data.DressPath[key];
    const auto category = static_cast<BigEquipType>(row.ID);
    DressVerticalItem::Create(*eng::Layouts::Instantiate(*columnTemplate_, columns), category);
    DressHorizontalItem::Create(*eng::Layouts::Instantiate(*tabTemplate_, tabs), category);
  }
  DressData& dress = DressData::Instance();
  // Runs after the loop above because each button is placed inside its category's column, which
  // must exist by then.
  for (const auto& [id, row] : data.DressTableData) {
    DressVerticalItem* column = dress.Column(row.BigEquipTypeID);
    // A table mistake stops the build with the item's id in the message, so the item is not
    // silently dropped.
    if (!column)
      throw ContentError("Table/deploy_dressup", "item " + std::to_string(id) + " names a category without a column");
    DressItem::Create(*eng::Layouts::Instantiate(*itemTemplate_, column->CreateTransform()), row);
  }
}

void DressPanel::RevealOwnedItems() {
  DressData& dress = DressData::Instance();
  // The open column is shown before items are revealed, because Lock(true) asks for a thumbnail
  // only if the button can be seen.
  if (DressVerticalItem* column = dress.Column(dress.currentOpenGroup)) column->SetCanvasActive(true);
  if (DressHorizontalItem* tab = dress.Tab(dress.currentOpenGroup)) tab->SetBGActive(true);

  auto& data = CommonData::Instance();
  // An item in a column that is not shown becomes active here but loads no thumbnail yet. Ids
  // without a button are passed over.
  auto reveal = [&dress](const std::vector<int32_t>& itemIds) {
    for (int32_t itemId : itemIds)
      if (DressItem* item = dress.GridItem(itemId)) item->Lock(true);
  };
  // An item found both in a suit and in a book is unlocked twice, which does no harm: its
  // thumbnail is still requested at most once.
  reveal(SuitItems(data, data.GameData().GetDressSuit()));
  reveal(BookItems(data, data.GameData().GetADSDressSuit()));
}

void DressPanel::OnShow(const PanelArgs& para) {
  auto& data = CommonData::Instance();
  DressData& dress = DressData::Instance();
  if (DressTools* tools = tools_.Get()) tools->NewHistory();
  // Every category but Body starts empty with its take-off button selected.
  for (const auto& [key, row] : data.DressPath) {
    // Body is left out because a click on its DeleteID button would start a wear step instead of
    // clearing.
    if (row.ID == static_cast<int>(BigEquipType::Body)) continue;
    // Such a click ends in ClearByType, which never waits, so the categories are empty before the
    // switch below dresses the doll.
    if (DressItem* takeOff = dress.GridItem(row.DeleteID)) DressItemMgr::Instance().OnClickDressItem(*takeOff);
  }
  auto wearDefaultBody = [&] {
    isNewDoll = true;
    // This number is provisional: while isNewDoll is true, SaveAndLeave replaces it with the one
    // it reserves.
    data.currentSaveID = data.GameData().BodySaveSum();
    // A new doll's hair starts in a swatch, the colour the hair buttons show.
    if (DressRole* role = DressRole::Instance()) role->SetHairColorID(DressRole::NewDollHairColor());
    const int body = data.GlobalInt("DefaultBodyID");
    // The body goes on through the click rules, so it appears at the end of the frame and not
    // within this call, while the hair colour above is set at once.
    if (DressItem* item = dress.GridItem(body)) DressItemMgr::Instance().OnClickDressItem(*item);
  };
  // The first argument picks the mode. The second is the saved doll's number for Edit and the
  // book's id for Suit; Create does not read it.
  switch (ArgEnum<DressOpenType>(para, 0)) {
    case DressOpenType::Create:
      wearDefaultBody();
      break;
    case DressOpenType::Edit:
      // An edited doll keeps her number, so saving her reserves no new one.
      isNewDoll = false;
      data.currentSaveID = ArgInt(para, 1);
      if (DressRole* role = DressRole::Instance()) role->CreateBuyLocalData(data.currentSaveID);
      break;
    case DressOpenType::Suit:
      wearDefaultBody();
      // Called while the default body's wear step is still waiting for the end of the frame.
      if (DressRole* role = DressRole::Instance()) role->CreateByBook(ArgInt(para, 1));
      break;
  }
}

void DressPanel::OnShowed() { PanelController::Instance().Close("StartPanel"); }

void DressPanel::SetPlayerPosAni(float x) {
  // Remembered so that Flex can return the doll here when the catalogue unfolds.
  offsetX = x;
  SlideX(player_.Get(), x, kSlideTime);
}

void DressPanel::Flex() {
  // The flag flips first and the targets below follow its new value. From the unfolded state, one
  // click sends the catalogue to 100, the doll to 0, the menu to -180 and a tool bar 90 wide to
  // -90. The next click returns them to -540, offsetX, 0 and toolsX_.
  folded = !folded;
  if (flex1_) flex1_->SetActive(!folded);
  if (flex2_) flex2_->SetActive(folded);
  SlideX(scroll_.Get(), folded ? kCatalogueFoldedX : kCatalogueOutX, kFoldTime);
  SlideX(player_.Get(), folded ? 0.0f : offsetX, kFoldTime);
  SlideX(menu_.Get(), folded ? kMenuFoldedX : 0.0f, kFoldTime);
  // The tool bar leaves with the menu beside it, out past the screen's left edge.
  if (DressTools* tools = tools_.Get())
    SlideX(&tools->node(), folded ? -tools->node().rect().rect().width : toolsX_, kFoldTime);
  // The swatches sit beside the catalogue and would peek out of the edge while it is away.
  if (ColorPanel* colors = ColorPanel::instance()) {
    const BigEquipType open = DressData::Instance().currentOpenGroup;
    // Folding hides the swatches whichever tab is open; unfolding brings them back only if one of
    // the two hair tabs is open.
    colors->Show(!folded && (open == BigEquipType::FrontHair || open == BigEquipType::BackHair));
  }
  TrackEvent("LookAllBtn");
}

// Only shows or hides the confirmation; the outfit is cleared by the Yes handler set in Inited.
void DressPanel::Delete(bool on) {
  if (eng::CanvasGroup* tip = deleteTip_.Get()) eng::SetVisible(*tip, on);
}

// The No and Yes handlers are attached at each opening and dropped by CloseSaveTip. The two
// methods belong together: without the removal, handlers from an earlier opening would still be on
// the buttons.
void DressPanel::OpenSaveTip() {
  if (eng::CanvasGroup* tip = saveTip_.Get()) eng::SetVisible(*tip, true);
  OnClick("UI/SaveTip/bg/No", [this] {
    // Leaves without saving, so a new doll takes no number on this path.
    Close();
    Guarded(OpenRoomFromDress)();
    ReportSave();
  });
  OnClick("UI/SaveTip/bg/Yes", [this] {
    // The report follows even if the save is refused, since it counts the button press and not a
    // written doll.
    SaveAndLeave(true);
    ReportSave();
  });
  auto& flags = EventTempData::Instance();
  TrackFirstTime("Orlaine_FirstSaveBtn", [&] { return flags.Event_IsFirstCilckSaveBtn(); },
                 [&](bool v) { flags.SetEvent_IsFirstCilckSaveBtn(v); });
}

void DressPanel::CloseSaveTip() {
  // Clears both buttons of all their listeners, so a handler meant to outlast one opening of the
  // dialog cannot be attached to them.
  Child<eng::Button>("UI/SaveTip/bg/No").onClick.RemoveAllListeners();
  Child<eng::Button>("UI/SaveTip/bg/Yes").onClick.RemoveAllListeners();
  if (eng::CanvasGroup* tip = saveTip_.Get()) eng::SetVisible(*tip, false);
}

void DressPanel::SaveAndLeave(bool toRoom) {
  auto& data = CommonData::Instance();
  // A doll that cannot be saved keeps the screen open with her, and says why.
  auto refuse = [this](int text) {
    // This also drops the Yes and No handlers, so the player tries again by pressing Save, which
    // attaches them anew.
    CloseSaveTip();
    PanelController::Instance().Open<ToastTip>({ToastType::LangID, text});
  };
  if (isNewDoll) {
    const ReservedDollNumber reserved = ReserveNewDollNumber();
    // Both refusals return before isNewDoll and currentSaveID change, so the next attempt asks for
    // a number again.
    if (reserved.result == NewDollNumber::NoNumberLeft) return refuse(kNoDollNumberLeftText);
    if (reserved.result == NewDollNumber::CounterNotSaved) return refuse(kDollNotSavedText);
    // The number is taken whether or not the file is written: a retry writes the same doll.
    isNewDoll = false;
    // If number 7 is reserved and SaveRole then fails, isNewDoll is already false: the next
    // attempt skips the reservation and saves doll 7 instead of using up 8.
    data.currentSaveID = reserved.number;
  }
  // The check stands before the sound and Close, so a refused save plays nothing and does not
  // leave the screen.
  if (DressRole* role = DressRole::Instance(); role && !role->SaveRole()) return refuse(kDollNotSavedText);
  PlaySound(SoundEffect::Save);
  Close();
  if (toRoom) Guarded(OpenRoomFromDress)();
}

void DressPanel::ToggleMusic() {
  auto& progress = CommonData::Instance().GameData();
  // The mark is redrawn from the stored switch after the change, so the two cannot drift apart.
  progress.SetMusicSwitch(!progress.MusicSwitch());
  ShowMusicMark();
}

void DressPanel::ShowMusicMark() {
  // The mark means music off, hence the negation.
  if (musicOff_) musicOff_->SetActive(!CommonData::Instance().GameData().MusicSwitch());
}

void DressPanel::Destroy(PanelBase* panel, const std::string& name) {
  PanelBase::Destroy(panel, name);
  // From here on RevealItems returns early for want of DressData, and a wear step still waiting
  // stops once it finds its button gone.
  DressData::ResetInstance();
  LoaderManager::Instance().loader().UnloadUnUsedAtlas(true);
  if (IAds* ads = AdsController::Instance().AdsInstance()) ads->HideBanner();
}

void DressPanel::OnDestroy() {
  // The loader may already be gone when the panel is destroyed, so it is used only if it still
  // exists.
  if (LoaderManager::HasInstance()) LoaderManager::Instance().loader().UnloadUnUsedAtlas(false);
}

}  // namespace orl
