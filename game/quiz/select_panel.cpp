/*
 * Runs the rounds of the quiz on one panel. Inited binds the dolls and buttons and the first
 * OnShowed starts the round; from then on each tap goes through Choose, which dresses the player's
 * doll, records the answer in SelectData and asks the next question or ends the round. EndRound
 * swaps the choices for the medal and opens the result window, and PlayAgain reverses that. The
 * suit and the answers live in SelectData, whose pools must be built before StartRound asks the
 * first question.
 */
#include "game/quiz/select_panel.h"

#include <string>
#include <vector>

#include "engine/assets/layout.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/content_error.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/core/required.h"
#include "game/data/common_data.h"
#include "game/data/language_manager.h"
#include "game/quiz/complete_window.h"
#include "game/quiz/item_thumbnail.h"
#include "game/quiz/quiz_role.h"
#include "game/quiz/select_data.h"

namespace orl {

namespace {

constexpr const char* kResultLayout = "Prefabs/CompleteWindow";
constexpr const char* kTabIconArchive = "dresscommon";
// The colour row the quiz dolls' hair is tinted with.
constexpr const char* kHairColourKey = "SelectHairColorID";
constexpr int kTitleText = 12100;
constexpr int kModelText = 12101;
constexpr int kMineText = 12102;
constexpr int kProgressText = 12103;
constexpr int kPromptText = 12104;
constexpr int kDoneText = 12111;
constexpr int kAgainText = 12112;

std::string ChoicePath(int i) { return "selectWindow/item_" + std::to_string(i); }

}  // namespace

SelectPanel::SelectPanel() = default;
SelectPanel::~SelectPanel() = default;

void OpenQuiz() { PanelController::Instance().Open<SelectPanel>({}); }

// The window object can outlast its node, so a window whose node is gone counts as none.
CompleteWindow* SelectPanel::result() const { return result_ && result_->node() ? result_.get() : nullptr; }

void SelectPanel::OnInit() {
  layoutPath = "Prefabs/selectPanel";
  panelOrder = PanelOrder::Canvas;
  cacheType = CacheType::RealTime;
}

void SelectPanel::Inited() {
  example_ = &Child<QuizRole>("example/girl");
  content_ = &Child<QuizRole>("content");
  // Choices act at once (no press feedback): a quick second tap must not
  // answer the next question with the same place.
  for (int i = 0; i < 3; ++i) {
    // Kept so that ShowRoundOver can hide and show the choices without searching for them by path.
    choiceNodes_[i] = &Child(ChoicePath(i));
    OnClick(ChoicePath(i), [this, i] { Choose(i); });
  }
  OnPress("Close", &PanelBase::Close);
  OnPress("selectWindow/Again", &SelectPanel::PlayAgain);
  SetLangText("Head/Text", kTitleText);
  SetLangText("example/Tag/Text", kModelText);
  SetLangText("ContentCard/Tag/Text", kMineText);
  SetLangText("selectWindow/Prompt", kPromptText);
  SetLangText("selectWindow/Again/Text", kAgainText);
  question_ = 0;
  const auto& data = CommonData::Instance();
  // The global setting gives the row key; the colour label of that row goes to both dolls and
  // later to the result window.
  hairColour_ = data.BodyColor[data.GlobalInt(kHairColourKey)].colorLabel;
}

void SelectPanel::OnShowed() {
  // Shown again while open (brought to the front): the round goes on.
  if (!roundStarted_) StartRound();
}

void SelectPanel::StartRound() {
  // Not cleared again: a further round on this panel comes from PlayAgain, not from OnShowed.
  roundStarted_ = true;
  const auto& suit = CommonData::Instance().BookTable[kModelBook].group.suitId;
  // An empty suit has no question 0, so AskQuestion would fail on SuitIdArr.at(0) without naming
  // the table.
  if (suit.empty()) throw ContentError("Table/deploy_book", "the quiz book has no items");
  example_->SetHairColorID(hairColour_);
  content_->SetHairColorID(hairColour_);
  CreateExampleItem(kStartItem);
  for (int32_t id : suit) CreateExampleItem(id);
  CreateContentItem(kStartItem);

  SelectData& select = SelectData::Instance();
  // AskQuestion reads the suit from SelectData and Choose writes into the answer list by index, so
  // both must be in place, with equal length, before the first question.
  select.SuitIdArr = suit;
  select.selectResultBool.assign(suit.size(), false);
  AskQuestion(0);
}

void SelectPanel::CreateExampleItem(int32_t id) { example_->CreateItem(id); }

void SelectPanel::CreateContentItem(int32_t id) { content_->CreateItem(id); }

void SelectPanel::AskQuestion(int question) {
  SelectData& select = SelectData::Instance();
  // Must come before the category icon is loaded below, because this call also sets selectType.
  choices_ = select.GetRandomDressId(select.SuitIdArr.at(question));
  question_ = question;
  for (int i = 0; i < 3; ++i) ShowItemThumbnail(Child<eng::Image>(ChoicePath(i) + "/sprImg"), choices_[i]);
  const auto& data = CommonData::Instance();
  Child<eng::Image>("selectWindow/Icon").sprite = LoaderManager::Instance().loader().GetSpriteFromAB(
      kTabIconArchive, data.DressPath[static_cast<int>(select.selectType)].picName);
  // Shown counting from 1: question 0 of a suit of seven pieces passes 1 and 7 to the text.
  Child<eng::Text>("selectWindow/Progress").text =
      Lang(kProgressText, question + 1, static_cast<int>(select.SuitIdArr.size()));
}

void SelectPanel::Choose(int i) {
  // Choose is public, so the index is checked here before it reaches choices_.
  if (!roundStarted_ || roundOver_ || i < 0 || i > 2) return;
  SelectData& select = SelectData::Instance();
  const int q = question_;
  const int32_t chosen = choices_[i];
  // Right or wrong, the piece goes on the player's doll.
  CreateContentItem(chosen);
  select.selectResultBool.at(q) = chosen == select.SuitIdArr.at(q);
  // With seven pieces the last index is 6: q = 5 asks question 6, and q = 6 ends the round.
  if (q >= static_cast<int>(select.SuitIdArr.size()) - 1)
    EndRound();
  else
    AskQuestion(q + 1);
}

void SelectPanel::EndRound() {
  // The choices go, so no tap can answer again or stack another result window.
  roundOver_ = true;
  ShowRoundOver(true);
  // Both texts are replaced for the finished round; PlayAgain restores the prompt, and AskQuestion
  // writes the progress anew.
  SetLangText("selectWindow/Progress", kDoneText);
  Child<eng::Text>("selectWindow/Prompt").text = QuizScoreText();
  OpenResult();
}

void SelectPanel::ShowRoundOver(bool over) {
  for (const auto& choice : choiceNodes_)
    if (choice) choice->SetActive(!over);
  Child("selectWindow/Icon").SetActive(!over);
  Child("selectWindow/Medal").SetActive(over);
  Child("selectWindow/Again").SetActive(over);
}

void SelectPanel::PlayAgain() {
  if (!roundOver_) return;
  // If the window's node is already gone, result() is null and only the leftover object is
  // released.
  if (CompleteWindow* window = result()) eng::Destroy(window->node());
  result_.reset();
  // The ids are copied first, because RemoveItem may change the registry, and erasing from a map
  // while a loop walks it can invalidate the iterator.
  std::vector<int32_t> worn;
  for (const auto& [id, picture] : content_->pictures()) worn.push_back(id);
  for (int32_t id : worn) content_->RemoveItem(id);
  CreateContentItem(kStartItem);
  SelectData& select = SelectData::Instance();
  // The suit stays as StartRound stored it; only the answers are cleared.
  select.selectResultBool.assign(select.SuitIdArr.size(), false);
  roundOver_ = false;
  ShowRoundOver(false);
  SetLangText("selectWindow/Prompt", kPromptText);
  AskQuestion(0);
}

// Runs with roundOver_ already set, so Choose cannot replace result_ while its window is up.
void SelectPanel::OpenResult() {
  eng::Node* window = eng::Layouts::Instantiate(*RequirePrefab(kResultLayout), *panelTransform);
  result_ = std::make_unique<CompleteWindow>(*this, *window, hairColour_);
}

}  // namespace orl
