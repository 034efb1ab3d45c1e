#include "game/dice/dice_panel.h"

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/content_error.h"
#include "game/base/event_center.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/dice/dice_data.h"
#include "game/dice/dice_grid.h"
#include "game/dice/dice_map.h"
#include "game/dice/dice_role.h"
#include "game/dress/dress_panel.h"
#include "game/room/room_panel.h"
#include "game/services/analytics.h"

namespace orl {

namespace {

constexpr const char* kSpinFrame = "骰子转动";
constexpr const char* kFace = "dice";
constexpr int kTitleText = 12000;
constexpr int kHintText = 12001;

// Clears the token's isMove when a turn ends before its walk took over.
struct TurnFlag {
  eng::Handle<DiceRole> role;
  bool handedOver = false;
  ~TurnFlag() {
    if (DiceRole* r = role.Get(); r && !handedOver) r->isMove = false;
  }
};

}  // namespace

DicePanel* DicePanel::Instance() {
  return static_cast<DicePanel*>(PanelController::Instance().Registered(kTypeName));
}

// ------------------------------------------------------------------ building

void DicePanel::OnInit() {
  layoutPath = "Panel/DicePanel/DicePanel";
  panelOrder = PanelOrder::Canvas;
  cacheType = CacheType::RealTime;
  LoadDiceMap(DiceData::Instance().GridMapTable);
  EventCenter::AddListener(EventType::DiceGoldChange, this, &DicePanel::UpdateGold);
  listening_ = true;
}

void DicePanel::Inited() {
  // 1. Nodes.
  gridContent = &Child("BG/GridContent");
  diceImage = &Child<eng::Image>("BG/DiceGO/GOButton/dice");
  goldText = &Child<eng::Text>("BG/Gold/Text");
  background_ = &Child("Image");
  for (int frame = 1; frame <= 6; ++frame)
    spinFrames_[static_cast<size_t>(frame - 1)] = DicePicture(kSpinFrame + std::to_string(frame));

  // 2. The background.
  FitBackground();

  // 3. A saved place the map no longer has (a smaller map, a damaged preference) starts on the first cell.
  DiceGameData& game = DiceData::Instance().GameDatas();
  const int cells = static_cast<int>(DiceData::Instance().GridMapTable.size());
  if (game.CurrentPos() < 1 || game.CurrentPos() > cells) game.SetCurrentPos(1);

  // 4. The cells, 5. buttons and balance, 6. the token, 7. the fly-in.
  BuildBoard();
  OnClick("BG/DiceGO/GOButton", &DicePanel::OnClickGo);
  OnClick("BG/Return", &DicePanel::OnClickReturn);
  UpdateGold(game.Gold());
  SetLangText("BG/Title/Text", kTitleText);
  SetLangText("BG/Hint", kHintText);
  DiceRole::Create(*gridContent);
  for (const auto& cell : DiceData::Instance().DiceGridList) cell->MovePos();
  eng::StartSequence(*this, AttachCells());
}

void DicePanel::BuildBoard() {
  auto& data = DiceData::Instance();
  data.DiceGridList.clear();
  eng::Node& grid = Child("BG/Grid");
  const int cells = static_cast<int>(data.GridMapTable.size());
  if (static_cast<int>(grid.childCount()) < cells)
    throw ContentError(layoutPath, "\"BG/Grid\" has " + std::to_string(grid.childCount()) + " anchors for the " +
                                       std::to_string(cells) + " cells of the map");
  // The anchors back to front: row 0 (position 1) stands on the last one used.
  for (int k = 0; k < cells; ++k) CreateDiceGrid(*grid.child(static_cast<size_t>(cells - 1 - k)), k, *this);
}

eng::Sequence DicePanel::AttachCells() {
  co_await eng::Seconds{kAttachDelay};
  // The cell pictures move under the content node, below the token; the last row is drawn first.
  for (const auto& cell : DiceData::Instance().DiceGridList) {
    eng::Node* layout = cell->m_tr.Get();
    if (!layout || !gridContent) continue;
    layout->SetParent(gridContent.Get(), true);
    layout->SetAsFirstSibling();
  }
}

void DicePanel::Update() { FitBackground(); }

void DicePanel::FitBackground() {
  eng::Node* image = background_.Get();
  if (!image || !panelTransform) return;
  const eng::Vec2 area = panelTransform->rect().rect().Size();
  if (area.x == fittedTo_.x && area.y == fittedTo_.y) return;
  fittedTo_ = area;
  // The picture's shape is the one the layout gives it; it grows until it covers the board.
  static constexpr eng::Vec2 kShape{1920, 1080};
  const float cover = std::max(area.x / kShape.x, area.y / kShape.y);
  image->rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  image->rect().SetSizeDelta({kShape.x * cover, kShape.y * cover});
  image->rect().SetAnchoredPosition({0, 0});
}

// ------------------------------------------------------------------ turns

void DicePanel::UpdateGold(int value) {
  if (eng::Text* text = goldText.Get()) text->text = std::to_string(value);
}

void DicePanel::OnClickGo() { eng::StartSequence(*this, PlayTurn()); }

eng::Sequence DicePanel::PlayTurn() {
  auto& data = DiceData::Instance();
  // 1, 2. One turn at a time.
  DiceRole* role = data.RoleIns.Get();
  if (!role || role->isMove) co_return;
  role->isMove = true;
  TurnFlag turn{role};

  // 3. The roll, by the die of the cell the token stands on.
  const int face = RollFace(data.GridMapTable.at(data.GameDatas().CurrentPos() - 1).group);
  // 4. The spin, 5. the face.
  co_await eng::StartSequence(*this, SpinDice());
  if (eng::Image* die = diceImage.Get()) die->sprite = DicePicture(kFace + std::to_string(face));
  co_await eng::Seconds{kFacePause};

  // 6. The walk, on the token; 7. the report.
  role = data.RoleIns.Get();
  if (!role) co_return;
  role->Walk(face);
  turn.handedOver = true;
  TrackEvent("ClickGO");
}

eng::Sequence DicePanel::SpinDice() {
  for (int i = 0; i < kSpinFrames; ++i) {
    if (eng::Image* die = diceImage.Get()) die->sprite = spinFrames_[static_cast<size_t>(i % 6)];
    co_await eng::Seconds{kSpinStep};
  }
}

void DicePanel::OnClickReturn() {
  auto& panels = PanelController::Instance();
  if (CommonData::Instance().M_ToDiceWay == ToDiceWay::Dress) {
    panels.Open<DressPanel>({DressOpenType::Create});
  } else {
    panels.Open<RoomPanel>({});
  }
  Close();
}

// ------------------------------------------------------------------ teardown

void DicePanel::Destroy(PanelBase* panel, const std::string& name) {
  PanelBase::Destroy(panel, name);
  DiceData::Instance().ClearBoard();
  // The board's archives are closed; pictures still shown (the loading panel's) stay.
  LoaderManager::Instance().loader().UnloadUnUsedAtlas(false);
}

void DicePanel::OnDestroy() {
  if (listening_) EventCenter::RemoveListener(EventType::DiceGoldChange, this, &DicePanel::UpdateGold);
  // A board whose building failed never reached Destroy: nothing of it stays either.
  if (DiceData::HasInstance() && PanelController::HasInstance() && !Instance()) DiceData::Instance().ClearBoard();
}

}  // namespace orl
