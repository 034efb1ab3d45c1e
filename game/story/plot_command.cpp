#include "game/story/plot_command.h"

#include <string>
#include <utility>

#include "engine/assets/layout.h"
#include "engine/assets/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/easing.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/base/guarded.h"
#include "game/core/required.h"
#include "game/data/language_manager.h"
#include "game/story/plot_game_data.h"

namespace orl {

namespace {

constexpr const char* kLineLayout = "Plot/Items/DiaLogItem";
// A speaker's portrait: this resource path followed by the speaker's id.
constexpr const char* kPortraitPath = "Story/Portrait/";
constexpr int kContinueText = 10081;
constexpr int kLastLineText = 10086;

}  // namespace

PlotCommand::PlotCommand(std::vector<PlotJsonItem> lines, eng::Node& content, std::function<void()> callBack)
    : List_PlotJsonItem(std::move(lines)),
      dialogLength(static_cast<int>(List_PlotJsonItem.size())),
      Content(&content),
      CallBack(std::move(callBack)) {}

void PlotCommand::Begin() {
  currentIndex = -1;
  if (dialogLength == 0) {
    // Nothing to show: the chapter is over before it began.
    if (std::function<void()> end = CallBack) end();
    return;
  }
  ShowNext();
}

void PlotCommand::ShowNext() {
  eng::Node* content = Content.Get();
  if (!content || currentIndex + 1 >= dialogLength) return;
  const PlotJsonItem& line = List_PlotJsonItem[currentIndex + 1];
  // Everything the line needs is looked up before anything changes, so a line
  // that cannot be shown leaves the one on screen as it is.
  const PlotCharacter& speaker = PlotGameData::Instance().Dic_PlotCharacte[line.characterAppearID1];
  const std::string name = Lang(speaker.langName);
  const std::string text = Lang(line.contentId);
  const auto layout = RequirePrefab(kLineLayout);

  PlotItem* previous = current_.Get();
  ++currentIndex;
  eng::Node* box = eng::Layouts::Instantiate(*layout, *content);
  box->SetAsLastSibling();
  PlotItem* item = box->AddComponent<PlotItem>();
  item->plotCommand_ = weak_from_this();
  item->index_ = currentIndex;
  current_ = item;
  eng::Node& side = RequireChild(*box, speaker.characterType != 0 ? "NpcPanel" : "PlayerPanel", kLineLayout);
  item->ShowLine(*this, side, speaker, name, text);
  if (onLineShown) onLineShown(line);
  // The new box is up before the old one goes: there is no empty frame.
  if (previous) eng::Destroy(&previous->node());
}

void PlotCommand::Continue(int from) {
  if (from != currentIndex) return;
  // The end action may close the panel that owns this command.
  const std::shared_ptr<PlotCommand> self = shared_from_this();
  if (!atLastLine()) {
    ShowNext();
  } else if (std::function<void()> end = CallBack) {
    end();
  }
}

void PlotCommand::JumpToEnd() {
  if (dialogLength == 0) return;
  if (!atLastLine()) {
    currentIndex = dialogLength - 2;
    ShowNext();
  }
  if (PlotItem* last = current()) last->OnTapText();
}

void PlotItem::ShowLine(const PlotCommand& command, eng::Node& side, const PlotCharacter& speaker,
                        const std::string& name, const std::string& text) {
  // 1. The side panel of the speaker.
  character_ = &side;
  side.SetActive(true);
  // 2. The continue button waits hidden; its label says whether more follows.
  continueBtn_ = &RequireChild(side, "ContinueBtn", kLineLayout);
  continueBtn_->SetActive(false);
  RequireComponent<eng::Text>(side, "ContinueBtn/Text", kLineLayout).text =
      Lang(index_ < command.dialogLength - 1 ? kContinueText : kLastLineText);
  // 3. The speaker's name and portrait.
  RequireComponent<eng::Text>(side, "Name/Text", kLineLayout).text = name;
  if (eng::Image* portrait = RequireChild(side, "Portrait", kLineLayout).GetComponent<eng::Image>()) {
    portrait->sprite = eng::Resources::LoadPicture(kPortraitPath + std::to_string(speaker.ID));
    portrait->node().SetActive(portrait->sprite != nullptr);
  }
  // 4. The continue button moves on.
  RequireComponent<eng::Button>(side, "ContinueBtn", kLineLayout)
      .onClick.AddListener(WhileAlive(*this, &PlotItem::OnContinue));
  // 5. The text appears letter by letter, a tenth of a second each.
  eng::Text& label = RequireComponent<eng::Text>(side, "DiaLogTxt", kLineLayout);
  dialogTxt_ = &label;
  label.text = text;
  appearTime_ = static_cast<float>(label.characterCount()) * PlotCommand::kSecondsPerCharacter;
  label.text.clear();
  revealTween_ = eng::DOText(label, text, appearTime_)
                     .SetEase(eng::Ease::Linear)
                     .OnComplete(WhileAlive(*this, &PlotItem::OnRevealDone));
  // 6. A tap on the box shows it whole.
  RequireComponent<eng::Button>(side, "BG", kLineLayout).onClick.AddListener(WhileAlive(*this, &PlotItem::OnTapText));
  // 7. This line hears the auto-play switch now.
  PlotGameData::Instance().DialogIsAutoCallBack = WhileAlive(*this, &PlotItem::OnAutoChanged);
}

void PlotItem::OnTapText() {
  if (!revealing()) return;
  // The whole text shows; the completion runs OnRevealDone.
  revealTween_.Complete(true);
  revealTween_.Kill();
}

void PlotItem::OnRevealDone() {
  if (!PlotGameData::Instance().IsAuto()) {
    if (eng::Node* button = continueBtn_.Get()) button->SetActive(true);
    return;
  }
  // The wait is this line's own: it ends with the line's box.
  if (!autoWait_.IsRunning()) autoWait_ = eng::StartSequence(*this, AutoNextDialog(PlotCommand::kAutoWaitSeconds));
}

eng::Sequence PlotItem::AutoNextDialog(float seconds) {
  co_await eng::Seconds{seconds};
  OnContinue();
}

void PlotItem::OnContinue() {
  // A line moves on once, and only while it is the one on screen.
  if (moved_) return;
  const std::shared_ptr<PlotCommand> command = plotCommand_.lock();
  if (!command || command->currentIndex != index_) return;
  moved_ = true;
  eng::StopSequence(autoWait_);
  command->Continue(index_);
}

void PlotItem::OnAutoChanged() {
  // Switched on during the reveal, it takes effect when the reveal ends;
  // switched off, it stops nothing already started.
  if (!PlotGameData::Instance().IsAuto() || revealing()) return;
  OnContinue();
}

}  // namespace orl
