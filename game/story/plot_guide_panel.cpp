#include "game/story/plot_guide_panel.h"

#include <string>
#include <vector>

#include "engine/assets/layout.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/base/guarded.h"
#include "game/core/back_key.h"
#include "game/core/panel_controller.h"
#include "game/core/required.h"
#include "game/data/language_manager.h"
#include "game/story/plot_command.h"
#include "game/story/plot_game_data.h"

namespace orl {

namespace {

constexpr const char* kHistoryItem = "Plot/Items/HistoryItem";
constexpr const char* kHistoryList = "History/Page/Scroll/Viewport/Content";
constexpr int kAutoText = 12200;
constexpr int kSkipText = 12201;
constexpr int kLogText = 12202;
constexpr int kLogTitleText = 12203;
// In the log: the player's side's names in rose, the others' in blue, the lines in the body text colour.
constexpr const char* kPlayerNameColour = "#E94F7E";
constexpr const char* kOtherNameColour = "#5B8FC9";
constexpr const char* kLineColour = "#6B4A5A";

}  // namespace

PlotGuidePanel::PlotGuidePanel() = default;
PlotGuidePanel::~PlotGuidePanel() = default;

void OpenStory() { PanelController::Instance().Open<PlotGuidePanel>({}); }

void PlotGuidePanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::Canvas;
  layoutPath = "Plot/Panels/PlotGuidePanel";
}

void PlotGuidePanel::Inited() {
  // The tables are read once per run, on the first visit.
  PlotGameData& story = PlotGameData::Instance();
  story.LoadTables();
  levelData = story.Dic_PlotLevelData[kChapter];
  historyItem_ = RequirePrefab(kHistoryItem);

  OnPress("JumpBtn", &PlotGuidePanel::Jump);
  OnPress("AutoPlayBtn", &PlotGuidePanel::ToggleAuto);
  OnPress("HistoryBtn", &PlotGuidePanel::OpenHistory);
  OnClick("History/Close", &PlotGuidePanel::CloseHistory);
  OnPress("Close", &PanelBase::Close);

  SetLangText("Title/Text", levelData.passName);
  SetLangText("AutoPlayBtn/Text", kAutoText);
  SetLangText("JumpBtn/Text", kSkipText);
  SetLangText("HistoryBtn/Text", kLogText);
  SetLangText("History/Page/Title/Text", kLogTitleText);
  history_ = &Child("History");
  history_->SetActive(false);
  ShowAutoMark();
  // The back key closes the log.
  BackKey::Listen(*this, [this] {
    if (!historyOpen()) return false;
    CloseHistory();
    return true;
  });
}

void PlotGuidePanel::OnShowed() {
  // Shown again while open (brought to the front): the chapter goes on.
  if (started_) return;
  started_ = true;
  const auto& chapters = PlotGameData::Instance().Dic_PlotlevelItem;
  auto chapter = chapters.find(kChapter);
  std::vector<PlotJsonItem> lines = chapter == chapters.end() ? std::vector<PlotJsonItem>{} : chapter->second;
  command_ = std::make_shared<PlotCommand>(std::move(lines), Child("Lines"),
                                           [panel = eng::Handle<PlotGuidePanel>(this)] {
                                             if (panel) panel->Close();
                                           });
  command_->onLineShown = WhileAlive(*this, &PlotGuidePanel::AddHistory);
  command_->Begin();
}

void PlotGuidePanel::OnClosed() {
  // No line of this panel hears the switch any more.
  if (PlotGameData::HasInstance()) PlotGameData::Instance().DialogIsAutoCallBack = nullptr;
}

void PlotGuidePanel::Update() {
  // On the desktop, space or return does what a tap on the box and then the
  // continue button do.
  if (historyOpen() || !command_) return;
  if (!eng::Input::GetKeyDown("space") && !eng::Input::GetKeyDown("return")) return;
  PlotItem* line = command_->current();
  if (!line) return;
  if (line->revealing())
    line->OnTapText();
  else if (line->continueBtn() && line->continueBtn()->activeSelf())
    line->OnContinue();
}

void PlotGuidePanel::ToggleAuto() {
  PlotGameData& story = PlotGameData::Instance();
  story.SetIsAuto(!story.IsAuto());
  ShowAutoMark();
}

void PlotGuidePanel::ShowAutoMark() { Child("AutoPlayBtn/On").SetActive(PlotGameData::Instance().IsAuto()); }

void PlotGuidePanel::Jump() {
  if (command_) command_->JumpToEnd();
}

bool PlotGuidePanel::historyOpen() const { return history_ && history_->activeSelf(); }

void PlotGuidePanel::OpenHistory() {
  if (!history_) return;
  history_->SetActive(true);
  eng::StartSequence(*this, ScrollHistoryToEnd());
}

void PlotGuidePanel::CloseHistory() {
  if (history_) history_->SetActive(false);
}

eng::Sequence PlotGuidePanel::ScrollHistoryToEnd() {
  // Once the list is laid out, the newest line is in view.
  co_await eng::NextFrame{};
  if (historyOpen()) Child<eng::ScrollRect>("History/Page/Scroll").SetVerticalNormalizedPosition(0);
}

void PlotGuidePanel::AddHistory(const PlotJsonItem& line) {
  const PlotCharacter& speaker = PlotGameData::Instance().Dic_PlotCharacte[line.characterAppearID1];
  eng::Node* entry = eng::Layouts::Instantiate(*historyItem_, Child(kHistoryList));
  entry->SetAsLastSibling();
  const char* colour = speaker.characterType != 0 ? kOtherNameColour : kPlayerNameColour;
  RequireComponent<eng::Text>(*entry, "", kHistoryItem).text =
      std::string("<color=") + colour + "><b>" + Lang(speaker.langName) + "</b></color>\n<color=" + kLineColour + ">" +
      Lang(line.contentId) + "</color>";
}

}  // namespace orl
