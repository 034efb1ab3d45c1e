/*
 * Carries a panel from layout to destruction. Init builds the layout under the canvas root,
 * OpenAnimation and CloseAnimation toggle its visibility around the subclass hooks, and
 * DestroyThisPanelObj applies the cache policy through the registry in PanelController. Click
 * handlers pass through Guard, which ties them to the panel's lifetime. Init has to run before
 * Child, OnClick or SetLangText, since these look inside the layout.
 */
#include "game/core/panel_base.h"

#include "engine/assets/layout.h"
#include "engine/scene/scene.h"
#include "engine/time/timers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/scene/log.h"
#include "game/base/content_error.h"
#include "game/core/panel_controller.h"
#include "game/core/required.h"
#include "game/data/language_manager.h"

namespace orl {

namespace {
constexpr float kPressStep = 0.1f;  // ConstClass::PanelTime
constexpr float kPressScale = 0.9f;
}  // namespace

void PanelBase::Init() {
  auto layout = RequirePrefab(layoutPath);
  eng::Node* root = PanelController::Instance().root();
  if (!root) throw ContentError(layoutPath, "the panel framework is not bound to \"CanvasRoot\"");
  // The layout starts directly under the root; PanelController::Attach moves it to its layer
  // afterwards.
  eng::Node* instance = eng::Layouts::Instantiate(*layout, *root);
  panelTransform = instance;
  canvasGroup = instance->GetComponent<eng::CanvasGroup>();
  if (!canvasGroup) canvasGroup = instance->AddComponent<eng::CanvasGroup>();
}

void PanelBase::OpenAnimation() {
  // A hook may destroy this panel, so the handle is tested before members are touched again.
  eng::Handle<PanelBase> self = this;
  OnShowing();
  if (!self || !panelTransform) return;
  panelTransform->SetAsLastSibling();
  if (canvasGroup) eng::SetVisible(*canvasGroup, true);
  OnShowed();
}

void PanelBase::CloseAnimation() {
  eng::Handle<PanelBase> self = this;
  OnClosing();
  if (!self) return;
  if (canvasGroup) eng::SetVisible(*canvasGroup, false);
  OnClosed();
  // OnClosed can also destroy the panel, so the handle is tested once more.
  if (self) DestroyThisPanelObj();
}

void PanelBase::Close() { PanelController::Instance().Close(TypeName()); }

void PanelBase::DestroyThisPanelObj() {
  const std::string name(TypeName());
  // The policy is applied to the panel registered under this type name; when none is registered,
  // nothing happens.
  PanelBase* registered = PanelController::Instance().Registered(name);
  if (!registered) return;
  switch (registered->cacheType) {
    case CacheType::RealTime:
      Destroy(registered, name);
      break;
    case CacheType::Cache:
      registered->isCaching = true;
      eng::Invoke(*registered, "WaitCaching", 5.0f, [self = eng::Handle<PanelBase>(registered)] {
        if (self) self->WaitCaching();
      });
      break;
    case CacheType::Always:
      registered->isCaching = true;
      break;
  }
}

void PanelBase::WaitCaching() {
  // Reopening clears isCaching, so a timer that fires while the panel is open again leaves it
  // alone.
  if (!isCaching) return;
  const std::string name(TypeName());
  if (PanelBase* registered = PanelController::Instance().Registered(name)) Destroy(registered, name);
}

void PanelBase::Destroy(PanelBase* panel, const std::string& name) {
  // Unregistering first frees the name, so a later Open builds a new panel. The component sits on
  // the canvas root, not on the layout, so each needs its own Destroy.
  PanelController::Instance().Unregister(name);
  if (panel->panelTransform) eng::Destroy(panel->panelTransform.Get());
  // Pictures are reference-counted: the screen's pictures leave memory with it.
  eng::Destroy(panel);
}

void PanelBase::OnClickEventForButton(eng::Button& button, std::function<void()> callback) {
  eng::Node& node = button.node();
  // Read when the button is bound, not on click, so a second click in the middle of the shrink
  // still ends at the resting size: 1.0 goes to 0.9 and back to 1.0.
  const float rest = node.rect().localScale().x;
  // Not for a panel that closed while the feedback played.
  std::function<void()> guarded = Guard(node.name(), std::move(callback));
  // The node is held by handle because the listener can outlast it; the guarded action is copied
  // into the sequence and runs after both scale steps.
  button.onClick.AddListener([target = eng::Handle<eng::Node>(&node), rest, guarded] {
    if (!target) return;
    auto feedback = eng::TweenSequence::Create();
    feedback.Append(eng::DOScale(*target, rest * kPressScale, kPressStep));
    feedback.Append(eng::DOScale(*target, rest, kPressStep));
    feedback.AppendCallback(guarded);
    feedback.Play();
  });
}

std::function<void()> PanelBase::Guard(std::string what, std::function<void()> action) {
  return [self = eng::Handle<PanelBase>(this), what = std::move(what), action = std::move(action)] {
    // This test must come before the action: callbacks made by Call hold a plain this pointer,
    // which dangles once the panel is destroyed.
    if (!self) return;
    try {
      action();
    } catch (const std::exception& e) {
      // The error ends here and does not reach the button's event or the tween that made the call.
      eng::LogError(std::string(self->TypeName()) + " \"" + what + "\": " + e.what());
    }
  };
}

eng::Node& PanelBase::Child(std::string_view path) const {
  if (!panelTransform) throw ContentError(layoutPath, "the panel has no layout");
  return RequireChild(*panelTransform, path, layoutPath);
}

void PanelBase::OnClick(std::string_view path, std::function<void()> action) {
  Child<eng::Button>(path).onClick.AddListener(Guard(std::string(path), std::move(action)));
}

void PanelBase::OnClick(eng::Button& button, std::function<void()> action) {
  button.onClick.AddListener(Guard(button.node().name(), std::move(action)));
}

void PanelBase::OnPress(std::string_view path, std::function<void()> action) {
  OnClickEventForButton(Child<eng::Button>(path), std::move(action));
}

void PanelBase::SetLangText(std::string_view path, int id) const {
  Child<eng::Text>(path).text = Lang(id);
}

}  // namespace orl
