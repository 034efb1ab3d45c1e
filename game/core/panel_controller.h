#pragma once
// Opens panels by type, keeps the open and cached ones by type name, parents
// each layout under its canvas layer and closes them by cache policy.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "game/core/panel_base.h"
#include "game/base/singleton.h"
#include "game/base/content_error.h"

namespace orl {

class PanelController : public SingleTon<PanelController> {
 public:
  // Emptied when the scene reloads.
  static constexpr SingletonLife kLife = SingletonLife::Scene;

  // Binds to the scene object "CanvasRoot" and its four layers.
  void Init();

  template <class T>
  T* Open(PanelArgs para = {}) {
    const std::string key(T::kTypeName);
    if (PanelBase* open = Registered(key)) {
      Reopen(*open, para);
      return static_cast<T*>(open);
    }
    if (loading_.contains(key)) return nullptr;  // its loading sequence is still running
    if (!root_) throw ContentError("PanelController", "not bound to \"CanvasRoot\"");
    return static_cast<T*>(Create(key, *root_->AddComponent<T>(), std::move(para)));
  }

  // Closes the registered panel of that type name; nothing when there is none.
  void Close(std::string_view name);

  PanelBase* Registered(std::string_view name) const;
  bool IsOpen(std::string_view name) const { return Registered(name) != nullptr; }
  eng::Node* Layer(PanelOrder order) const;
  eng::Node* root() const { return root_.Get(); }

  // Used by PanelBase.
  void Unregister(std::string_view name);

 private:
  void Reopen(PanelBase& panel, const PanelArgs& para);
  PanelBase* Create(const std::string& key, PanelBase& panel, PanelArgs para);
  void Attach(PanelBase& panel);
  friend struct LoadingSequenceAccess;

  std::map<std::string, eng::Handle<PanelBase>, std::less<>> panels_;
  std::map<PanelOrder, eng::Handle<eng::Node>> panelOrders_;
  std::set<std::string, std::less<>> loading_;
  eng::Handle<eng::Node> root_;
};

}  // namespace orl
