/*
 * Gathers the usable close controls under a root, keeps those the event system can reach at their
 * centre, and picks the one with the greatest hit depth. If that is a "No", a close control of the
 * same dialog takes its place. CloseTopMostDialog runs this search on the current scene and
 * presses the result.
 */
#include "game/core/escape_key.h"

#include <vector>

#include "engine/input/event_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace orl {

namespace {

enum class Role { None, No, Close };

Role RoleOf(const eng::Node& node) {
  const auto* button = node.GetComponent<eng::Button>();
  if (!button || !button->enabled() || !button->IsInteractable()) return Role::None;
  // The mark is tested before the name, so a "No" marked with closes true ranks as Close, and one
  // with closes false is ignored.
  if (const auto* mark = node.GetComponent<EscapeClose>()) return mark->closes ? Role::Close : Role::None;
  if (node.name() == "Close") return Role::Close;
  if (node.name() == "No") return Role::No;
  return Role::None;
}

void CollectControls(eng::Node& node, std::vector<eng::Node*>& out) {
  // An inactive node hides its whole subtree, so the walk stops here.
  if (!node.activeSelf()) return;
  if (RoleOf(node) != Role::None) out.push_back(&node);
  for (size_t i = 0; i < node.childCount(); ++i) CollectControls(*node.child(i), out);
}

eng::Node* DialogOf(const eng::Node& control) {
  for (eng::Node* n = control.parent(); n; n = n->parent())
    if (n->GetComponent<eng::CanvasGroup>()) return n;
  // Controls without a CanvasGroup above them all get null and so compare as one dialog.
  return nullptr;
}

// The upper bounds are exclusive: at a width of 1920, x 1919.5 is on screen and 1920 is not.
bool OnScreen(eng::Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < eng::Screen::width && p.y < eng::Screen::height; }

}  // namespace

eng::Button* TopMostCloseControl(const eng::EventSystem& events, eng::Node& root) {
  std::vector<eng::Node*> controls;
  CollectControls(root, controls);
  eng::Node* top = nullptr;
  int topDepth = -1;
  for (eng::Node* control : controls) {
    const eng::Vec2 centre = eng::EventSystem::CentreOnScreen(*control);
    eng::RaycastResult hit;
    if (!OnScreen(centre) || !events.Reaches(*control, centre, &hit)) continue;
    // Strictly greater, so at equal depth the control found first in tree order stays.
    if (hit.depth > topDepth) {
      top = control;
      topDepth = hit.depth;
    }
  }
  if (!top) return nullptr;
  if (RoleOf(*top) == Role::No) {
    // The dialog's own "Close" is its cancel; "No" may be an answer.
    const eng::Node* dialog = DialogOf(*top);
    for (eng::Node* other : controls)
      if (RoleOf(*other) == Role::Close && DialogOf(*other) == dialog) {
        top = other;
        break;
      }
  }
  return top->GetComponent<eng::Button>();
}

bool CloseTopMostDialog() {
  eng::EventSystem* events = eng::EventSystem::current();
  eng::Scene* scene = eng::Scene::Current();
  if (!events || !scene) return false;
  eng::Button* control = TopMostCloseControl(*events, scene->root());
  if (!control) return false;
  control->Press();
  return true;
}

}  // namespace orl
