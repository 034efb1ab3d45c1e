#pragma once
// The dress screen's tool bar ("UI/Tools"): undo and redo of dressing changes,
// a random look, and copying and pasting look codes through the clipboard.
// Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, each only while its button
// could be clicked (nothing covers it).
//
// Every dressing change marks the look changed (DressData::lookChanged); the
// bar records the look into the history in the first frame after the change
// has settled (no wear step in flight), so a tap and what it displaced are one
// step, and so is anything the bar itself puts on.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/dress/dress_history.h"

namespace eng {
class Button;
}  // namespace eng

namespace orl {

class DressTools : public eng::Component {
 public:
  // Text ids: the button labels, then the toasts.
  static constexpr int kUndoText = 12800;
  static constexpr int kRedoText = 12801;
  static constexpr int kRandomText = 12802;
  static constexpr int kCopyText = 12803;
  static constexpr int kPasteText = 12804;
  static constexpr int kCopiedToast = 12805;
  static constexpr int kNoCodeToast = 12806;
  static constexpr int kDamagedToast = 12807;
  static constexpr int kNewerToast = 12808;
  static constexpr int kNotOwnedToast = 12809;
  // The doll picture's label and name tag (the picture's own text block).
  static constexpr int kExportText = 12870;
  static constexpr int kExportName = 12852;

  // The bar of the open dress screen, or null.
  static DressTools* Instance();

  // A new doll or another one opened: the history starts again with the look
  // she has once her dressing has settled.
  void NewHistory();

  void Undo();
  void Redo();
  void DressRandomLook();
  void CopyLookCode();
  void PasteLookCode();
  // The doll alone as a picture in the pictures folder (doll_export.h).
  void ExportPicture();

  const DressHistory& history() const { return history_; }

  void Awake() override;
  void Update() override;

 private:
  // Takes a settled change into the history; false while a wear step runs.
  bool Settle();
  // Puts on a look the history or the bar chose, as one step.
  void Wear(const DressLook& look, bool record);
  void ShowButtonStates();
  void TakeShortcuts();

  DressHistory history_;
  eng::Handle<eng::Button> undo_;
  eng::Handle<eng::Button> redo_;
};

}  // namespace orl
