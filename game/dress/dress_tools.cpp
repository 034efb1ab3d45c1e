/*
 * Runs the dress screen's tool bar. Undo, redo, random, copy and paste begin with Settle, which
 * records a finished change and turns the action away while a wear step is running. Those that
 * change the doll then pass a look to Wear, which puts it on, records it if it is new and
 * refreshes the buttons. Update settles changes made elsewhere on the screen, then handles the
 * keys.
 */
#include "game/dress/dress_tools.h"

#include <string>

#include "engine/host/clipboard.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/base/content_error.h"
#include "game/base/guarded.h"
#include "game/base/instance_slot.h"
#include "game/catalogue/tab_name.h"
#include "game/core/panel_controller.h"
#include "game/core/toast_tip.h"
#include "game/data/language_manager.h"
#include "game/dress/doll_export.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_item_mgr.h"
#include "game/dress/dress_role.h"
#include "game/dress/look_code.h"
#include "game/dress/random_look.h"

namespace orl {

namespace {

void Toast(int textId) { PanelController::Instance().Open<ToastTip>({ToastType::LangID, textId}); }

// Presses `button` as a click would, when the pointer could reach it.
void PressIfReachable(eng::Button* button) {
  eng::EventSystem* events = eng::EventSystem::current();
  if (!button || !events || !button->IsInteractable()) return;
  // The centre stands for the whole button: something covering just an edge does not stop the key.
  if (!events->Reaches(button->node(), eng::EventSystem::CentreOnScreen(button->node()))) return;
  button->Press();
}

}  // namespace

DressTools* DressTools::Instance() { return InstanceSlot<DressTools>::Get(); }

void DressTools::Awake() {
  InstanceSlot<DressTools>::Set(this);
  struct Control {
    const char* name;
    int text;
    void (DressTools::*action)();
  };
  static constexpr Control kControls[] = {
      {"Undo", kUndoText, &DressTools::Undo},
      {"Redo", kRedoText, &DressTools::Redo},
      {"Random", kRandomText, &DressTools::DressRandomLook},
      {"Copy", kCopyText, &DressTools::CopyLookCode},
      {"Paste", kPasteText, &DressTools::PasteLookCode},
      {"Export", kExportText, &DressTools::ExportPicture},
  };
  for (const Control& control : kControls) {
    eng::Node* node = this->node().Find(control.name);
    auto* button = node ? node->GetComponent<eng::Button>() : nullptr;
    // A missing button fails at once with a ContentError, while a missing label is passed over.
    if (!button) throw ContentError("UI/Tools", std::string("no button \"") + control.name + "\"");
    button->onClick.AddListener(WhileAlive(*this, control.action));
    if (eng::Node* label = node->Find("Text"))
      if (auto* text = label->GetComponent<eng::Text>()) text->text = Lang(control.text);
    // These two are kept because their state follows the history.
    if (control.action == &DressTools::Undo) undo_ = button;
    if (control.action == &DressTools::Redo) redo_ = button;
  }
  TabName::Attach(*node().Find("Export"), kExportName);  // the loop above found it
  ShowButtonStates();
}

// Records nothing itself. The starting look enters through the next Settle that finds lookChanged
// set.
void DressTools::NewHistory() {
  history_.Clear();
  ShowButtonStates();
}

void DressTools::Update() {
  // Settle uses DressData without asking whether it exists, so the check stands here.
  if (DressData::HasInstance() && DressData::Instance().lookChanged) Settle();
  ShowButtonStates();
  TakeShortcuts();
}

// On false, lookChanged stays set and Update tries again next frame. Changes that pile up
// meanwhile are recorded together as one step, because the look is read once, after the last of
// them has settled.
bool DressTools::Settle() {
  if (DressItemMgr::Instance().WearInFlight()) return false;
  DressData& dress = DressData::Instance();
  if (dress.lookChanged) history_.Record(CurrentLook());
  dress.lookChanged = false;
  return true;
}

// Undo and redo pass false for record, since their look comes out of the history. A new look is
// recorded from CurrentLook rather than from the argument, so the history holds what the doll
// really ended up wearing.
void DressTools::Wear(const DressLook& look, bool record) {
  PutOnLook(look);
  if (record) history_.Record(CurrentLook());
  // The history already holds this look: what PutOnLook changed is no new step.
  DressData::Instance().lookChanged = false;
  ShowButtonStates();
}

void DressTools::Undo() {
  // Settling first puts a change made this frame into the history, so that change is the one
  // undone.
  if (!Settle()) return;
  if (auto look = history_.Undo()) Wear(*look, false);
}

void DressTools::Redo() {
  if (!Settle()) return;
  if (auto look = history_.Redo()) Wear(*look, false);
}

// Keeps the body she has and draws on owned items and the hair swatches. The pointers lead into
// the catalogue buttons' own data, so they are good only while those buttons exist.
void DressTools::DressRandomLook() {
  if (!Settle()) return;
  std::vector<const DressJsonObject*> offered;
  for (const DressItem* item : OwnedItems()) offered.push_back(&item->m_table);
  Wear(RandomLook(CurrentLook().body, offered, HairSwatches()), true);
}

void DressTools::CopyLookCode() {
  if (!Settle()) return;
  eng::Clipboard::SetText(WriteLookCode(CurrentLook()));
  Toast(kCopiedToast);
}

// Nothing is put on until the code has been read, its items are found to be owned and the outfit
// rules accept them. The first check that fails shows its toast and leaves the doll as she was.
void DressTools::PasteLookCode() {
  if (!Settle()) return;
  const LookCodeReading reading = ReadLookCode(eng::Clipboard::GetText());
  switch (reading.problem) {
    case LookCodeProblem::NotACode:
      return Toast(kNoCodeToast);
    case LookCodeProblem::Damaged:
      return Toast(kDamagedToast);
    case LookCodeProblem::Newer:
      return Toast(kNewerToast);
    case LookCodeProblem::None:
      break;
  }
  // Items the table does not know are items the player does not own.
  if (!OwnsLook(reading.look)) return Toast(kNotOwnedToast);
  // A code written by hand can hold a pair the outfit rules never let on together.
  if (!FitsTogether(reading.look)) return Toast(kDamagedToast);
  Wear(reading.look, true);
}

void DressTools::ExportPicture() {
  if (DressRole* role = DressRole::Instance()) ExportDollPicture(node().scene(), role->node());
}

// Wear calls this as well as Update, so the buttons match the history without waiting for the next
// frame.
void DressTools::ShowButtonStates() {
  if (eng::Button* undo = undo_.Get()) undo->interactable = history_.CanUndo();
  if (eng::Button* redo = redo_.Get()) redo->interactable = history_.CanRedo();
}

// Runs after ShowButtonStates in Update, because PressIfReachable goes by the interactable flag
// set there.
void DressTools::TakeShortcuts() {
  if (eng::Input::GetKeyDown("ctrl+z")) PressIfReachable(undo_.Get());
  if (eng::Input::GetKeyDown("ctrl+shift+z") || eng::Input::GetKeyDown("ctrl+y")) PressIfReachable(redo_.Get());
}

}  // namespace orl
