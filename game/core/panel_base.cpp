#include "game/core/panel_base.h"

#include "engine/assets/layout.h"
#include "engine/scene/scene.h"
#include "engine/time/timers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/loader.h"
#include "game/base/guarded.h"
#include "game/core/panel_controller.h"
#include "game/base/content_error.h"
#include "game/data/language_manager.h"

namespace orl {

namespace {
constexpr float kPressStep = 0.1f;  // ConstClass::PanelTime
constexpr float kPressScale = 0.9f;
}  // namespace

void PanelBase::Init() {
  auto layout = LoaderManager::Instance().loader().LoadPrefab(layoutPath);
  if (!layout) throw ContentError(layoutPath, "layout not found");
  eng::Node* root = PanelController::Instance().root();
  if (!root) throw ContentError(layoutPath, "the panel framework is not bound to \"CanvasRoot\"");
  eng::Node* instance = eng::Layouts::Instantiate(*layout, *root);
  panelTransform = instance;
  canvasGroup = instance->GetComponent<eng::CanvasGroup>();
  if (!canvasGroup) canvasGroup = instance->AddComponent<eng::CanvasGroup>();
}

void PanelBase::OpenAnimation() {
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
  if (self) DestroyThisPanelObj();
}

void PanelBase::Close() { PanelController::Instance().Close(TypeName()); }

void PanelBase::DestroyThisPanelObj() {
  const std::string name(TypeName());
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
  if (!isCaching) return;
  const std::string name(TypeName());
  if (PanelBase* registered = PanelController::Instance().Registered(name)) Destroy(registered, name);
}

void PanelBase::Destroy(PanelBase* panel, const std::string& name) {
  PanelController::Instance().Unregister(name);
  if (panel->panelTransform) eng::Destroy(panel->panelTransform.Get());
  // Pictures are reference-counted: the screen's pictures leave memory with it.
  eng::Destroy(panel);
}

void PanelBase::OnClickEventForButton(eng::Button& button, std::function<void()> callback) {
  eng::Node& node = button.node();
  const float rest = node.rect().localScale().x;
  eng::Handle<PanelBase> self = this;
  button.onClick.AddListener([self, target = eng::Handle<eng::Node>(&node), rest, callback] {
    if (!target) return;
    auto feedback = eng::TweenSequence::Create();
    feedback.Append(eng::DOScale(*target, rest * kPressScale, kPressStep));
    feedback.Append(eng::DOScale(*target, rest, kPressStep));
    feedback.AppendCallback(Guarded([self, callback] {
      if (self) callback();  // not for a panel that closed meanwhile
    }));
    feedback.Play();
  });
}

eng::Node& PanelBase::Child(std::string_view path) const {
  if (!panelTransform) throw ContentError(layoutPath, "the panel has no layout");
  eng::Node* node = panelTransform->Find(path);
  if (!node) throw ContentError(layoutPath, "no child \"" + std::string(path) + "\"");
  return *node;
}

void PanelBase::ThrowMissingComponent(std::string_view path) const {
  throw ContentError(layoutPath, "child \"" + std::string(path) + "\" lacks the expected component");
}

void PanelBase::OnClick(std::string_view buttonPath, std::function<void()> action) const {
  // The action often reaches into the panel: it runs only while the panel lives.
  eng::Handle<const PanelBase> self = this;
  Child<eng::Button>(buttonPath).onClick.AddListener(Guarded([self, action = std::move(action)] {
    if (self) action();
  }));
}

void PanelBase::SetLangText(std::string_view path, int id) const {
  Child<eng::Text>(path).text = Lang(id);
}

}  // namespace orl
