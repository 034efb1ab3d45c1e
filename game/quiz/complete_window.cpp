/*
 * Fills the quiz's result window from SelectData as it is constructed: it dresses the doll, builds
 * one slot per suit piece, writes the score and hooks up the two buttons through the quiz panel.
 * SuitIdArr gives the pieces and selectResultBool the answers, matched by index.
 */
#include "game/quiz/complete_window.h"

#include "engine/assets/layout.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/book/book_panel.h"
#include "game/core/panel_base.h"
#include "game/core/required.h"
#include "game/data/language_manager.h"
#include "game/quiz/item_thumbnail.h"
#include "game/quiz/quiz_role.h"
#include "game/quiz/select_data.h"
#include "game/quiz/select_panel.h"

namespace orl {

namespace {

constexpr const char* kLayout = "Prefabs/CompleteWindow";
constexpr const char* kSlotLayout = "Prefabs/CompleteItem";
constexpr int kScoreText = 12105;
constexpr int kPerfectText = 12106;
constexpr int kGoodText = 12107;
constexpr int kTryAgainText = 12108;
constexpr int kWearText = 12109;
constexpr int kContinueText = 10081;

// Doubling avoids the rounding of an integer division: of 5 questions, 3 right give 6 >= 5 and the
// good text, 2 right give 4 and the try-again text. The equality is tested first, so 0 of 0 counts
// as perfect.
int TitleText(int right, int total) {
  if (right == total) return kPerfectText;
  return right * 2 >= total ? kGoodText : kTryAgainText;
}

}  // namespace

std::string QuizScoreText() {
  const SelectData& select = SelectData::Instance();
  return Lang(kScoreText, select.RightCount(), static_cast<int>(select.selectResultBool.size()));
}

CompleteWindow::CompleteWindow(PanelBase& panel, eng::Node& node, const std::string& hairColour) : node_(&node) {
  // 1. The doll, with the quiz dolls' hair colour and starting item.
  girl_ = &RequireComponent<QuizRole>(node, "girl", kLayout);
  girl_->SetHairColorID(hairColour);
  CreateGirlItem(SelectPanel::kStartItem);

  // 2. A slot for every piece of the suit, however many it has, and the piece on the doll.
  const SelectData& select = SelectData::Instance();
  const auto slotLayout = RequirePrefab(kSlotLayout);
  eng::Node& slots = RequireChild(node, "Items", kLayout);
  for (size_t c = 0; c < select.SuitIdArr.size(); ++c) {
    const int32_t id = select.SuitIdArr[c];
    // There may be fewer answers than pieces; the size test keeps the read in range and shows a
    // piece without an answer as wrong.
    const bool right = c < select.selectResultBool.size() && select.selectResultBool[c];
    eng::Node* slot = eng::Layouts::Instantiate(*slotLayout, slots);
    slot->SetName("item_" + std::to_string(c));
    ShowItemThumbnail(RequireComponent<eng::Image>(*slot, "sprImg", kSlotLayout), id);
    RequireChild(*slot, "right", kSlotLayout).SetActive(right);
    RequireChild(*slot, "wrong", kSlotLayout).SetActive(!right);
    CreateGirlItem(id);
  }

  // 3. The score.
  const int total = static_cast<int>(select.selectResultBool.size());
  // The total counts the recorded answers, not the suit's pieces, so the heading and the score
  // text rest on the same number.
  RequireComponent<eng::Text>(node, "Head/Text", kLayout).text = Lang(TitleText(select.RightCount(), total));
  RequireComponent<eng::Text>(node, "tipText", kLayout).text = QuizScoreText();

  // 4. The buttons. A rewarded video would only store a level flag that
  // nothing reads, so none is offered.
  RequireChild(node, "adBtn", kLayout).SetActive(false);
  RequireComponent<eng::Text>(node, "dressBtn/Text", kLayout).text = Lang(kWearText);
  RequireComponent<eng::Text>(node, "continueBtn/Text", kLayout).text = Lang(kContinueText);
  // The button paths start with the window node's name, so the node must have its final name
  // before this point.
  const std::string at = node.name() + "/";
  panel.OnPress(at + "dressBtn", [&panel] {
    panel.Close();
    DressBookSuit(SelectPanel::kModelBook);
  });
  // The handler keeps its own copy of the handle rather than `this`, so it does not depend on the
  // CompleteWindow object, and a press after the node is gone does nothing.
  panel.OnPress(at + "continueBtn", [window = node_] {
    if (window) eng::Destroy(window.Get());
  });
}

void CompleteWindow::CreateGirlItem(int32_t id) {
  if (QuizRole* doll = girl_.Get()) doll->CreateItem(id);
}

}  // namespace orl
