#pragma once
// Base of every screen and window: a component on the "CanvasRoot" object
// plus a layout placed under one of the canvas layers. Subclasses set their
// layout path, layer, cache policy and loading flag in OnInit, bind their
// children in Inited and read their open arguments in OnShow.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "game/core/panel_types.h"

namespace eng {
class Button;
class CanvasGroup;
class Text;
}  // namespace eng

namespace orl {

// Declares a panel's registry name (its type name, as Open<T>, Close() and
// Close(name) all use it).
#define ORL_PANEL(Name)                                     \
 public:                                                    \
  static constexpr std::string_view kTypeName = #Name;      \
  std::string_view TypeName() const override { return kTypeName; }

class PanelBase : public eng::Component {
 public:
  std::string layoutPath;
  eng::Handle<eng::Node> panelTransform;
  eng::Handle<eng::CanvasGroup> canvasGroup;
  CacheType cacheType = CacheType::RealTime;
  PanelOrder panelOrder = PanelOrder::Canvas;
  bool isCaching = false;
  bool isLoading = false;

  virtual std::string_view TypeName() const = 0;

  // Show: OnShowing, bring the layout to the top of its layer, make it visible, OnShowed.
  virtual void OpenAnimation();
  // Hide: OnClosing, make it invisible, OnClosed, then apply the cache policy.
  virtual void CloseAnimation();
  virtual void OnInit() {}
  virtual void Inited() {}
  virtual void OnShow(const PanelArgs& /*para*/) {}
  virtual void OnShowing() {}
  virtual void OnShowed() {}
  virtual void OnClosing() {}
  virtual void OnClosed() {}
  // Unregisters `name`, destroys the layout and the panel component.
  virtual void Destroy(PanelBase* panel, const std::string& name);
  // Press feedback: shrink to 0.9 of the rest scale and back (0.1 s each), then `callback`.
  virtual void OnClickEventForButton(eng::Button& button, std::function<void()> callback);

  // Instantiates the layout (a missing layout is a content error).
  void Init();
  void Close();
  void DestroyThisPanelObj();
  void WaitCaching();

  // Children of the layout by slash path; a missing child is a content error.
  eng::Node& Child(std::string_view path) const;
  template <class T>
  T& Child(std::string_view path) const {
    eng::Node& node = Child(path);
    if (T* c = node.GetComponent<T>()) return *c;
    ThrowMissingComponent(path);
  }
  // Binds a plain click (no press feedback).
  void OnClick(std::string_view buttonPath, std::function<void()> action) const;
  // Sets the text of the child at `path` to language text `id`.
  void SetLangText(std::string_view path, int id) const;

 private:
  [[noreturn]] void ThrowMissingComponent(std::string_view path) const;
};

}  // namespace orl
