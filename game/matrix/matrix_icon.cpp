/*
 * Runs a button that advertises other games. Start matches the rows its game may show against a
 * fixed cycle of icon names and keeps the pictures that exist; a timer then steps through them,
 * and a click opens the panel and reports the event. The manager must be made before the rows are
 * read, because its creation fills the tables.
 */
#include "game/matrix/matrix_icon.h"

#include <algorithm>
#include <optional>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/timers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/base/content_error.h"
#include "game/base/guarded.h"
#include "game/data/event_temp_data.h"
#include "game/matrix/const_center.h"
#include "game/matrix/matrix_assets.h"
#include "game/matrix/matrix_manager.h"
#include "game/services/analytics.h"

namespace Dress_Matrix {

namespace {

constexpr const char* kCycleTimer = "OnUpdate";

std::string Key(GameName game) { return std::string(orl::GameKey(game)); }

}  // namespace

IconCycle IconCycleFor(GameName game) {
  const auto value = static_cast<int32_t>(game);
  IconCycle cycle;
  if (game == GameName::PetalPaws) {
    for (GameName g : {GameName::SeashellTown, GameName::Orlaine, GameName::MoonlitBallet, GameName::StarryStable,
                       GameName::CandyCafe, GameName::TeaPartyTales, GameName::CozyCottage})
      cycle.names.push_back(Key(g));
    cycle.names.push_back(kPetalPawsExtraIcon);
    cycle.start = 2;  // MoonlitBallet
  } else if (value >= orl::kFirstGameKey && value <= orl::kLastGameKey) {
    // Lists every key of the range but the game's own, in rising order, and starts with the last:
    // a range of five keys would give four names and start 3. A value outside the range leaves the
    // cycle empty.
    for (int32_t other = orl::kFirstGameKey; other <= orl::kLastGameKey; ++other)
      if (other != value) cycle.names.push_back(Key(static_cast<GameName>(other)));
    cycle.start = cycle.names.size() - 1;
  }
  return cycle;
}

// One round is the delay, then 0.03 + 6 x 0.06 + 0.05 = 0.44 seconds of movement. The even number
// of swings brings the node back to +angle, from where the last step returns it to 0.
void Shake(eng::Node& node, float angle, float delay) {
  auto shake = eng::TweenSequence::Create();
  shake.AppendInterval(delay)
      .Append(eng::DORotateZ(node, angle, 0.03f))
      .Append(eng::DORotateZ(node, -angle, 0.06f).SetLoops(6, eng::LoopType::Yoyo))
      .Append(eng::DORotateZ(node, 0, 0.05f, eng::RotateMode::Fast));
  shake.SetLoops(-1).SetTarget(&node);
}

void MatrixIcon::Start() {
  matrixBtn = node().GetComponent<eng::Button>();
  matrixImg = node().GetComponent<eng::Image>();
  if (!matrixBtn || !matrixImg) throw orl::ContentError(node().Path(), "MatrixIcon needs a Button and an Image");
  matrixBtn->onClick.AddListener(orl::WhileAlive(*this, &MatrixIcon::OnClick));

  // Shown only while its game promotes something it can open.
  MatrixManager::Instance();  // made on first use; it reads the module's tables
  const std::vector<ItemData> rows = DataManager::Instance().ShownRows(gameName);
  // A button with nothing to promote stops here, so it starts neither the timer nor the shake.
  if (rows.empty()) {
    node().SetActive(false);
    return;
  }

  // The icons of the cycle whose games the panel lists and whose pictures exist.
  const IconCycle cycle = IconCycleFor(gameName);
  std::optional<size_t> start;
  for (size_t i = 0; i < cycle.names.size(); ++i) {
    const std::string& name = cycle.names[i];
    if (std::none_of(rows.begin(), rows.end(), [&](const ItemData& r) { return r.rotate_Game == name; })) continue;
    auto picture = AssetManager::Instance().GetSpriteFromAB(ConstCenter::Path_matrix_icon, name);
    if (!picture) continue;
    // The start is noted as a position among the kept pictures, because skipped names shift it: if
    // the first name is skipped and the rest are kept, cycle position 2 becomes picture 1. It is
    // read before the push, when the size equals the index the picture will get.
    if (i == cycle.start) start = spriteIcon.size();
    spriteIcon.push_back(std::move(picture));
  }
  if (!spriteIcon.empty()) {
    // When the starting icon was skipped, the last kept picture takes its place.
    matrixImg->sprite = spriteIcon[start.value_or(spriteIcon.size() - 1)];
    ScheduleUpdate();  // no icons: the layout's picture stays and nothing cycles
  }
  // The parent is turned, so what hangs beside the button under it moves too.
  if (IsShake)
    if (eng::Node* parent = node().parent()) Shake(*parent, kShakeAngle, kShakeDelay);
}

// Each run arms the next one, so the cycle goes on from a single call in Start.
void MatrixIcon::ScheduleUpdate() {
  eng::Invoke(*this, kCycleTimer, kCycleSeconds, [this] {
    OnUpdate();
    ScheduleUpdate();
  });
}

void MatrixIcon::OnUpdate() {
  if (spriteIcon.empty() || !matrixImg) return;
  // The counter is raised before use: with three pictures the calls show 1, 2, 0, then 1 again.
  ++index;
  matrixImg->sprite = spriteIcon[static_cast<size_t>(index) % spriteIcon.size()];
}

void MatrixIcon::OnClick() {
  eng::Scene* scene = eng::Scene::Current();
  eng::Node* canvas = scene ? scene->FindGlobal("Canvas") : nullptr;
  if (!canvas) throw orl::ContentError(node().Path(), "the scene has no \"Canvas\"");
  auto& manager = MatrixManager::Instance();
  // An already open panel is reused. The banner flag is handed over after the call, whether or not
  // a panel could be shown.
  manager.ShowMatrixPanel(gameName, *canvas);
  manager.IsShowBanner = IsShowBanner;
  auto& flags = orl::EventTempData::Instance();
  // The two callbacks let the first-click event read and write its stored flag, while MatrixClick
  // is reported for each click that gets this far.
  orl::TrackFirstTime("Orlaine_MatrixBtn", [&] { return flags.Event_IsFirstClickMatrixBtn(); },
                      [&](bool v) { flags.SetEvent_IsFirstClickMatrixBtn(v); });
  orl::TrackEvent("MatrixClick");
}

}  // namespace Dress_Matrix
