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
#include "game/core/required.h"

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
    if (T* c = Child(path).GetComponent<T>()) return *c;
    ThrowMissingComponent(path, layoutPath);
  }
  // Binding a control: the button at `path` (a missing one is a content
  // error) runs `action` on each click, only while this panel lives; an error
  // in it is logged with the panel and the path and abandons only that click.
  // OnClick runs it at once, OnPress after the press feedback (0.2 s later).
  void OnClick(std::string_view path, std::function<void()> action);
  void OnPress(std::string_view path, std::function<void()> action);
  // The same for a button the panel found otherwise (a list its layout names).
  void OnClick(eng::Button& button, std::function<void()> action);
  template <class P>
  void OnClick(std::string_view path, void (P::*action)()) {
    OnClick(path, Call(action));
  }
  template <class P>
  void OnPress(std::string_view path, void (P::*action)()) {
    OnPress(path, Call(action));
  }
  // Sets the text of the child at `path` to language text `id`.
  void SetLangText(std::string_view path, int id) const;

 private:
  template <class P>
  std::function<void()> Call(void (P::*action)()) {
    return [this, action] { (static_cast<P*>(this)->*action)(); };
  }
  // `action` wrapped in the panel's lifetime and error policy.
  std::function<void()> Guard(std::string what, std::function<void()> action);
};

}  // namespace orl
