#include "game/core/panel_controller.h"

#include "engine/scene/scene.h"
#include "engine/time/sequence.h"
#include "game/core/game_root.h"
#include "game/core/loading_panel.h"

namespace orl {
namespace {

constexpr float kLoadingStep = 0.5f;

struct LayerName {
  PanelOrder order;
  const char* child;
};
constexpr LayerName kLayers[] = {{PanelOrder::Canvas, "Canvas"},
                                 {PanelOrder::CanvasEffect, "CanvasEffect"},
                                 {PanelOrder::CanvasTips, "CanvasTips"},
                                 {PanelOrder::CanvasWindows, "CanvasWindows"}};

}  // namespace

// The loading path: the loading panel covers the screen while the new panel
// is built, in two half-second steps. Runs on the root component so that it
// outlives whoever asked for the panel.
struct LoadingSequenceAccess {
  static eng::Sequence Run(std::string key, eng::Handle<PanelBase> panel, PanelArgs para) {
    // Whatever happens (a content error, the panel destroyed), the key is free again.
    // On any early end (a content error, the panel destroyed) the key is free
    // again and nothing of the half-made panel stays.
    struct Release {
      std::string key;
      eng::Handle<PanelBase> panel;
      bool done = false;
      ~Release() {
        auto& controller = PanelController::Instance();
        controller.loading_.erase(key);
        if (done) return;
        if (panel && panel->panelTransform) eng::Destroy(panel->panelTransform.Get());
        if (panel) eng::Destroy(panel.Get());
        controller.Close(LoadingPanel::kTypeName);
      }
    } release{key, panel};

    PanelController::Instance().Open<LoadingPanel>({1.0f});
    if (!panel) co_return;
    panel->Init();
    PanelController::Instance().Attach(*panel);
    co_await eng::Seconds{kLoadingStep};
    if (!panel) co_return;
    panel->Inited();
    co_await eng::Seconds{kLoadingStep};
    if (!panel) co_return;
    auto& controller = PanelController::Instance();
    controller.panels_[key] = panel.Get();
    controller.loading_.erase(key);
    release.done = true;
    panel->OnShow(para);
    if (panel) panel->OpenAnimation();
    controller.Close(LoadingPanel::kTypeName);
  }
};

void PanelController::Init() {
  eng::Scene* scene = eng::Scene::Current();
  eng::Node* root = scene ? scene->FindGlobal("CanvasRoot") : nullptr;
  if (!root) throw ContentError("scene", "no object \"CanvasRoot\"");
  root_ = root;
  for (const auto& layer : kLayers) {
    eng::Node* node = root->FindChild(layer.child);
    if (!node) throw ContentError("scene", std::string("\"CanvasRoot\" has no layer \"") + layer.child + "\"");
    panelOrders_[layer.order] = node;
  }
}

PanelBase* PanelController::Registered(std::string_view name) const {
  auto it = panels_.find(name);
  return it == panels_.end() ? nullptr : it->second.Get();
}

eng::Node* PanelController::Layer(PanelOrder order) const {
  auto it = panelOrders_.find(order);
  return it == panelOrders_.end() ? nullptr : it->second.Get();
}

void PanelController::Reopen(PanelBase& panel, const PanelArgs& para) {
  eng::Handle<PanelBase> alive = &panel;
  panel.OnShow(para);
  if (!alive) return;
  panel.OpenAnimation();
  panel.isCaching = false;
}

void PanelController::Attach(PanelBase& panel) {
  eng::Node* layer = Layer(panel.panelOrder);
  if (!layer) throw ContentError(panel.layoutPath, "no canvas layer for this panel");
  if (panel.panelTransform) panel.panelTransform->SetParent(layer, false);
}

PanelBase* PanelController::Create(const std::string& key, PanelBase& panel, PanelArgs para) {
  eng::Handle<PanelBase> handle = &panel;
  try {
    panel.OnInit();
    if (panel.isLoading) {
      loading_.insert(key);
      eng::StartSequence(GameRoot::SequenceHost(),
                         LoadingSequenceAccess::Run(key, handle, std::move(para)));
      return handle.Get();
    }
    panel.Init();
    Attach(panel);
    panel.Inited();
  } catch (...) {
    // The open is abandoned: nothing of the half-made panel stays.
    if (handle && handle->panelTransform) eng::Destroy(handle->panelTransform.Get());
    if (handle) eng::Destroy(handle.Get());
    throw;
  }
  panels_[key] = handle.Get();
  panel.OnShow(para);
  if (handle) panel.OpenAnimation();
  return handle.Get();
}

void PanelController::Close(std::string_view name) {
  if (PanelBase* panel = Registered(name)) panel->CloseAnimation();
}

void PanelController::Unregister(std::string_view name) {
  if (auto it = panels_.find(name); it != panels_.end()) panels_.erase(it);
}

}  // namespace orl
