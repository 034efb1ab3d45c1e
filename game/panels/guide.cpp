/*
 * Leads the player through numbered steps, each darkening the screen except for one control and
 * waiting for a tap on it. Guide owns the mask and the click listener on the current target;
 * GuideConfig owns the step table, the dialog, the finger and the skip button. They drive each
 * other in a loop: NextStep calls FocusOn with itself as the callback, the tap reaches PassEvent,
 * and that calls NextStep again. The loop ends in Finish, through the skip button, a step number
 * that is not in the table or a control that cannot be found.
 */
#include "game/panels/guide.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/canvas.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "game/base/content_error.h"
#include "game/base/guarded.h"
#include "game/core/panel_controller.h"
#include "game/core/required.h"
#include "game/data/language_manager.h"
#include "game/data/table_manager.h"

namespace orl {

namespace {
constexpr int kSkipText = 12354;
// Free space kept between the dialog and the edges of the guide's area.
constexpr float kDialogMargin = 24.0f;
// Below this height (layout units above the bottom edge) the finger comes from above.
constexpr float kLowTarget = 300.0f;
}  // namespace

// ------------------------------------------------------------------ Guide

void Guide::Awake() {
  Canvas = eng::RootCanvasOf(node());
  Mask = node().GetComponent<eng::FocusMask>();
  if (!Mask) throw ContentError("Guide", "the guide's node has no FocusMask");
  if (!node().GetComponent<GuideConfig>()) node().AddComponent<GuideConfig>();
}

void Guide::FocusOn(eng::Node& target, Shape shape, std::function<void()> onPass) {
  // Drops the listener on the previous target first, so tapping that control later cannot advance
  // the guide.
  Unhook();
  auto* button = target.GetComponent<eng::Button>();
  if (!button) throw ContentError("Guide", "the guide's target " + target.Path() + " is no button");
  target_ = &target;
  targetButton_ = button;
  onPass_ = std::move(onPass);
  // The tap itself comes through the hole: the control runs as always, then the guide moves on.
  listener_ = button->onClick.AddListener(WhileAlive(*this, &Guide::PassEvent));
  if (Mask) Mask->FocusOn(target, shape);
}

// With no target and no callback, nothing can advance the guide from here until the next FocusOn.
void Guide::FillScreen() {
  Unhook();
  target_ = nullptr;
  onPass_ = nullptr;
  if (Mask) Mask->FillScreen();
}

void Guide::PassEvent() {
  if (!target_) return;
  Unhook();
  target_ = nullptr;
  // Target, listener and callback are all cleared before the call, because the callback is
  // normally NextStep, which sets them anew through FocusOn. Clearing them afterwards would wipe
  // out the step just set up.
  std::function<void()> pass = std::move(onPass_);
  onPass_ = nullptr;
  if (pass) pass();
}

void Guide::Unhook() {
  // A listener_ of -1 means none is hooked, and the handle is empty once the button is gone, so
  // calling this repeatedly does no harm.
  if (eng::Button* button = targetButton_.Get(); button && listener_ >= 0) button->onClick.RemoveListener(listener_);
  targetButton_ = nullptr;
  listener_ = -1;
}

void Guide::OnDestroy() { Unhook(); }

// ------------------------------------------------------------------ GuideConfig

void GuideConfig::Awake() {
  // The dialog, the finger and the skip button.
  dialogBg = &RequireChild(node(), "dialogBg", "Guide");
  dialogText = &RequireComponent<eng::Text>(node(), "dialogBg/Text", "Guide");
  finger = &RequireChild(node(), "finger", "Guide");
  jump = &RequireChild(node(), "jump", "Guide");
  RequireComponent<eng::Button>(node(), "jump", "Guide").onClick.AddListener(WhileAlive(*this, &GuideConfig::Finish));
  jump->SetActive(false);
}

void GuideConfig::Start() {
  // The steps, by number, and the skip label; then the screen goes dark and the first step follows.
  std::vector<GuideForm> rows;
  TableManager::Instance().LoadTable(kTable, rows);
  for (const GuideForm& row : rows)
    if (!guideDic.try_emplace(row.step, row).second)
      throw ContentError(kTable, "step " + std::to_string(row.step) + " is listed twice");
  const std::vector<std::string> skip{Lang(kSkipText)};
  RequireComponent<eng::Text>(node(), "jump/Text", "Guide").text = FormatText("{0} >> ", skip);
  if (Guide* guide = node().GetComponent<Guide>()) guide->FillScreen();
  eng::Invoke(*this, "FirstStep", kStartDelay, [this] {
    // NextStep returns at once while the finger is inactive, so the finger must be switched on
    // before the call.
    if (finger && !finger->activeSelf()) finger->SetActive(true);
    NextStep();
  });
}

void GuideConfig::Update() {
  // Measures the time since the current step began: NextStep sets it back to 0 and hides the skip
  // button again.
  skipTimer += eng::Time::deltaTime();
  if (skipTimer > kSkipAfter && jump && !jump->activeSelf()) jump->SetActive(true);
}

void GuideConfig::NextStep() {
  if (finished_ || !finger || !finger->activeSelf()) return;
  // Steps must be numbered without gaps. If the table holds 1, 2 and 4, the lookup for 3 fails
  // after step 2 and the guide ends there.
  const int next = step + 1;
  auto it = guideDic.find(next);
  if (it == guideDic.end()) {
    Finish();
    return;
  }
  step = next;
  const GuideForm& form = it->second;
  // A step without a target is passed by tapping the dialog itself, so dialogBg needs a Button or
  // FocusOn throws.
  eng::Node* target = dialogBg.Get();
  if (!form.target.empty()) {
    eng::Node* root = PanelController::Instance().root();
    target = root ? root->Find(form.target) : nullptr;
    if (!target) {
      // A guide that cannot point at its control would trap the player.
      eng::LogError(std::string(kTable) + ": step " + std::to_string(next) + ": no control at \"" + form.target +
                    "\"; the guide ends");
      Finish();
      return;
    }
  }
  if (dialogText) dialogText->text = Lang(form.lanID);
  // The dialog moves before the mask and the finger are set, since it may be the target itself and
  // PointFinger measures where the target is now.
  PlaceDialog(form, form.target.empty() ? nullptr : target);
  if (Guide* guide = node().GetComponent<Guide>())
    guide->FocusOn(*target, form.shape == 0 ? Guide::Shape::Circle : Guide::Shape::Rect,
                   WhileAlive(*this, &GuideConfig::NextStep));
  PointFinger(*target);
  skipTimer = 0;
  if (jump) jump->SetActive(false);
}

void GuideConfig::PlaceDialog(const GuideForm& form, eng::Node* target) {
  auto* guide = node().GetComponent<Guide>();
  if (!dialogBg || !guide || !guide->Mask) return;
  const eng::Rect area = node().rect().rect();
  const eng::Vec2 from = target ? guide->Mask->LocalBoundsOf(*target).Center() : area.Center();
  const eng::Vec2 size = dialogBg->rect().rect().Size();
  eng::Vec2 at = from + eng::Vec2{static_cast<float>(form.posx), static_cast<float>(form.posy)};
  // Kept on the screen whatever its shape.
  const float halfW = size.x * 0.5f + kDialogMargin, halfH = size.y * 0.5f + kDialogMargin;
  // For an area from -500 to 500 and a dialog 400 wide, halfW is 224 and x stays within -276 to
  // 276. The std::max keeps the upper limit from falling below the lower one, which std::clamp
  // does not allow; a dialog too large for the area is held at the lower limit.
  at.x = std::clamp(at.x, area.x + halfW, std::max(area.x + halfW, area.x + area.width - halfW));
  at.y = std::clamp(at.y, area.y + halfH, std::max(area.y + halfH, area.y + area.height - halfH));
  dialogBg->rect().SetAnchoredPosition(at - area.Center());
}

void GuideConfig::PointFinger(eng::Node& target) {
  auto* guide = node().GetComponent<Guide>();
  if (!finger || !guide || !guide->Mask) return;
  eng::DORewind(*finger);
  // The bobbing tween loops without end, so the one from the previous step has to be removed or
  // two would move the finger at once.
  eng::DOKill(*finger);
  const eng::Rect area = node().rect().rect();
  const eng::Rect bounds = guide->Mask->LocalBoundsOf(target);
  // The fingertip rests on the target's edge nearer the middle of the screen
  // and bobs toward it from a little way off.
  const bool fromAbove = bounds.y - area.y < kLowTarget;
  // With the area's bottom at -800 and the target's at -700, the distance is 100, under
  // kLowTarget. The finger then turns by 180 degrees, starts kFingerReach above the target's top
  // edge and moves down to it. For higher targets it starts below the bottom edge and moves up.
  const float edge = fromAbove ? bounds.y + bounds.height : bounds.y;
  const eng::Vec2 rest = eng::Vec2{bounds.Center().x, edge} - area.Center();
  finger->rect().SetLocalRotationZ(fromAbove ? 180.0f : 0.0f);
  finger->rect().SetAnchoredPosition({rest.x, rest.y + (fromAbove ? kFingerReach : -kFingerReach)});
  eng::DOAnchorPosY(*finger, rest.y, kFingerTime).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Yoyo);
}

// The skip button and the last step can both lead here, and finished_ lets only the first call
// through. When onFinished is set, it replaces the destruction of the node, so removing the guide
// is then up to the callback. It is moved to a local first, so it may destroy this component while
// it runs.
void GuideConfig::Finish() {
  if (finished_) return;
  finished_ = true;
  if (finger) eng::DOKill(*finger);
  std::function<void()> done = std::move(onFinished);
  onFinished = nullptr;
  if (done) done();
  else eng::Destroy(&node());
}

}  // namespace orl
