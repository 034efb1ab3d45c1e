#pragma once
// The outfit quiz, opened over the dress screen: a model doll wears the suit
// of the quiz book, and the player rebuilds it piece by piece on a doll of
// her own, choosing each piece among three items of its category. After the
// last piece the result window shows the suit and the score and offers to
// dress the player's doll of the dress screen in it. The return button closes
// only the quiz; the doll of the dress screen is never touched by it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/core/panel_base.h"

namespace orl {

class CompleteWindow;
class QuizRole;

class SelectPanel : public PanelBase {
  ORL_PANEL(SelectPanel)
 public:
  // The model's suit: this book's items, in its order.
  static constexpr int32_t kModelBook = 16;
  // Every quiz doll starts with this item.
  static constexpr int32_t kStartItem = 4011;

  SelectPanel();
  ~SelectPanel() override;

  // Adds item `id` to the model doll / to the player's doll.
  void CreateExampleItem(int32_t id);
  void CreateContentItem(int32_t id);
  // Chooses the i-th current choice (0 to 2); nothing once the round is over.
  void Choose(int i);
  // After a round: a new round, the player's doll back to its first item.
  void PlayAgain();

  int question() const { return question_; }
  const std::array<int32_t, 3>& choices() const { return choices_; }
  bool roundOver() const { return roundOver_; }
  QuizRole* example() const { return example_.Get(); }
  QuizRole* content() const { return content_.Get(); }
  // The result window while it is up, or null.
  CompleteWindow* result() const;

  void OnInit() override;
  void Inited() override;
  void OnShowed() override;

 private:
  void StartRound();
  void AskQuestion(int question);
  void EndRound();
  // The choices while a round runs, the medal and "again" once it is over.
  void ShowRoundOver(bool over);
  void OpenResult();

  eng::Handle<QuizRole> example_;
  eng::Handle<QuizRole> content_;
  std::array<eng::Handle<eng::Node>, 3> choiceNodes_;
  std::array<int32_t, 3> choices_{};
  int question_ = 0;
  bool roundStarted_ = false;
  bool roundOver_ = false;
  std::string hairColour_;
  std::unique_ptr<CompleteWindow> result_;
};

// Opens the quiz over the dress screen.
void OpenQuiz();

}  // namespace orl
