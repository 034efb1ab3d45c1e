/*
 * Turns queued pointer, wheel, key and text input into handler calls on scene nodes. The input
 * methods only queue; ProcessInput replays the queue in order, and pointer events raycast the
 * scene to find the front-most graphic. Down picks the nodes for press, click and drag, Move
 * updates the hover and starts or continues a drag, and Up sends the closing events and clears the
 * picks. These nodes are held as handles and looked up again before handlers are called, since an
 * earlier handler may have changed the scene.
 */
#include "engine/input/event_system.h"

#include <algorithm>

#include "engine/input/execute_events.h"
#include "engine/input/input.h"
#include "engine/input/text_focus.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen_space.h"

namespace eng {

namespace {

// The static is built on first use, so the list is ready even for a system constructed during
// static initialisation. Its last entry is the current system.
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

struct CanvasEntry {
  Canvas* canvas;
  int order;  // hierarchy order among root canvases
};

// Walks depth first and leaves out dead or inactive subtrees. A disabled canvas does not end the
// walk, so an enabled canvas nested below it counts as a root.
void FindRootCanvases(const Node& node, std::vector<CanvasEntry>& out) {
  for (const auto& child : node.children()) {
    if (!child->isAlive() || !child->activeSelf()) continue;
    if (auto* c = child->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) {
      out.push_back({c, static_cast<int>(out.size())});
      continue;  // nested canvases draw with their root
    }
    FindRootCanvases(*child, out);
  }
}

// Collects hits in draw order (first drawn first).
void CollectHits(Node& node, Vec2 p, const Camera* cam, int sortingOrder, int& depth,
                 std::vector<RaycastResult>& out) {
  if (!node.isAlive() || !node.activeSelf()) return;
  for (const auto& c : node.components()) {
    auto* g = Node::As<Graphic>(c.get());
    if (!g || !g->isAlive() || !g->enabled()) continue;
    // Counted before the raycast tests, so graphics that let the pointer through also take a
    // number and depth keeps to draw order.
    const int d = depth++;
    if (!g->raycastTarget || !CanvasGroup::BlocksRaycastsFor(node)) continue;
    if (!g->IsRaycastHit(p, cam)) continue;
    Rect clip;
    // A point outside the clip rectangle misses even where the graphic itself would be hit.
    if (RectMask2D::ClipRect(node, clip) && !clip.Contains(p)) continue;
    out.push_back({&node, g, cam, sortingOrder, d});
  }
  for (const auto& child : node.children()) CollectHits(*child, p, cam, sortingOrder, depth, out);
}

// A node counts as its own ancestor, and a null node gives false, which is how a press on empty
// space comes to clear the text focus.
bool IsSelfOrAncestor(const Node* ancestor, const Node* node) {
  for (const Node* n = node; n; n = n->parent())
    if (n == ancestor) return true;
  return false;
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) { Systems().push_back(this); }
// Systems may be destroyed in any order; when the newest goes, the one built before it becomes
// current again.
EventSystem::~EventSystem() { std::erase(Systems(), this); }
EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::PointerDown(Vec2 p) { queue_.push_back({Kind::Down, p, {}, 0}); }
void EventSystem::PointerMove(Vec2 p) { queue_.push_back({Kind::Move, p, {}, 0}); }
void EventSystem::PointerUp(Vec2 p) { queue_.push_back({Kind::Up, p, {}, 0}); }
void EventSystem::Wheel(Vec2 steps) { queue_.push_back({Kind::Wheel, steps, {}, 0}); }
void EventSystem::KeyDown(std::string_view name) { queue_.push_back({Kind::Key, {}, std::string(name), 0}); }
void EventSystem::TextInput(std::string_view utf8) { queue_.push_back({Kind::Text, {}, std::string(utf8), 0}); }
void EventSystem::TextEditing(std::string_view utf8, int cursor) {
  queue_.push_back({Kind::Editing, {}, std::string(utf8), cursor});
}

void EventSystem::ProcessInput() {
  Input::BeginFrame();
  // Events that handlers queue during the loop go into queue_ and wait for the next call, instead
  // of growing the vector being iterated.
  processing_.swap(queue_);
  queue_.clear();
  for (const Event& e : processing_) {
    switch (e.kind) {
      case Kind::Down: HandleDown(e.vec); break;
      case Kind::Move: HandleMove(e.vec); break;
      case Kind::Up: HandleUp(e.vec); break;
      case Kind::Wheel: HandleWheel(e.vec); break;
      case Kind::Key: HandleKey(e.text); break;
      case Kind::Text:
        if (auto* h = TextFocus::Handler()) h->OnTextInput(e.text);
        break;
      case Kind::Editing:
        if (auto* h = TextFocus::Handler()) h->OnTextEditing(e.text, e.cursor);
        break;
    }
  }
  processing_.clear();
}

void EventSystem::RaycastAll(Vec2 p, std::vector<RaycastResult>& out) const {
  out.clear();
  std::vector<CanvasEntry> canvases;
  FindRootCanvases(scene_.root(), canvases);
  // The sort must be stable: canvases with equal sortingOrder keep their hierarchy order, so after
  // the reversal the later one is in front.
  std::stable_sort(canvases.begin(), canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
  int depth = 0;
  for (const CanvasEntry& c : canvases)
    CollectHits(c.canvas->node(), p, c.canvas->camera(), c.canvas->sortingOrder, depth, out);
  std::reverse(out.begin(), out.end());  // top-most first
}

Node* EventSystem::RaycastTop(Vec2 p) const {
  std::vector<RaycastResult> hits;
  RaycastAll(p, hits);
  return hits.empty() ? nullptr : hits.front().node;
}

// Call this before storing the new position_, because delta is measured from the old one: going
// from (10, 10) to (13, 14) gives (3, 4), but zero if position_ were updated first.
PointerEventData EventSystem::MakeData(Vec2 p, const RaycastResult* hit) {
  PointerEventData d;
  d.position = p;
  d.pressPosition = pressPosition_;
  d.delta = p - position_;
  d.pressEventCamera = pressCamera_;
  d.enterEventCamera = hit ? hit->camera : nullptr;
  d.pointerCurrentRaycast = hit ? hit->node : nullptr;
  d.pointerEnter = hoverNode_.Get();
  d.pointerPress = pressNode_.Get();
  d.pointerDrag = dragNode_.Get();
  d.dragging = dragging_;
  d.eligibleForClick = pressed_ && !dragging_;
  return d;
}

void EventSystem::UpdateHover(Node* now, PointerEventData& data) {
  // A null target does not return early, even if the old handle also gives null: the hovered node
  // may be gone while its ancestors in the old chain still need their exit events.
  if (hoverNode_.Get() == now && now) return;
  // The chain from the new object up to the root; exits go to old nodes not in
  // it, enters to new nodes not in the old chain.
  std::vector<Handle<Node>> chain;
  for (Node* n = now; n; n = n->parent()) chain.emplace_back(n);
  auto contains = [](const std::vector<Handle<Node>>& list, Node* n) {
    for (const auto& h : list) if (h.Get() == n) return true;
    return false;
  };
  // The new state is stored before any handler runs, and the loops below use local lists, so a
  // handler that causes another hover update cannot disturb them.
  const std::vector<Handle<Node>> old = hoverChain_;
  hoverChain_ = chain;
  hoverNode_ = Handle<Node>(now);
  data.pointerEnter = now;
  // Exits run from the deepest node upwards and enters from the root downwards. Moving from B to
  // its sibling C under A sends exit to B, then enter to C, and nothing to A.
  for (const auto& h : old)
    if (Node* n = h.Get(); n && !contains(chain, n))
      ExecuteOn<IPointerExitHandler>(n, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (Node* n = it->Get(); n && !contains(old, n))
      ExecuteOn<IPointerEnterHandler>(n, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
}

void EventSystem::HandleDown(Vec2 p) {
  Input::RecordPointer(true, p);
  RaycastAll(p, hits_);
  const RaycastResult* hit = hits_.empty() ? nullptr : &hits_.front();
  Node* over = hit ? hit->node : nullptr;
  pressed_ = true;
  dragging_ = false;
  pressPosition_ = p;
  pressCamera_ = hit ? hit->camera : nullptr;
  PointerEventData data = MakeData(p, hit);
  position_ = p;
  UpdateHover(over, data);

  // A press outside the object holding the text focus takes the focus away.
  if (Component* focused = TextFocus::Get(); focused && !IsSelfOrAncestor(&focused->node(), over))
    TextFocus::Clear();

  Node* click = GetEventHandler<IPointerClickHandler>(over);
  Node* down = GetEventHandler<IPointerDownHandler>(over);
  Node* drag = GetEventHandler<IDragHandler>(over);
  // The targets are fixed at the press and kept until release, so a drag stays with its node
  // wherever the pointer goes.
  clickNode_ = Handle<Node>(click);
  dragNode_ = Handle<Node>(drag);
  // Without a down handler the click target stands in as the pressed node, so the up event is
  // still directed to it.
  pressNode_ = Handle<Node>(down ? down : click);
  data.pointerPress = pressNode_.Get();
  data.pointerDrag = drag;
  data.eligibleForClick = true;
  if (down) ExecuteOn<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::HandleMove(Vec2 p) {
  Input::RecordPointerMove(p);
  RaycastAll(p, hits_);
  const RaycastResult* hit = hits_.empty() ? nullptr : &hits_.front();
  PointerEventData data = MakeData(p, hit);
  position_ = p;
  UpdateHover(hit ? hit->node : nullptr, data);
  // Hover follows the pointer with or without a press; what comes next concerns drags only.
  if (!pressed_) return;
  Node* drag = dragNode_.Get();
  if (!drag) return;
  if (!dragging_) {
    // Measured from the press point and not from the last position, so small steps add up. Once
    // begun, the drag lasts until release even if the pointer comes back.
    if ((p - pressPosition_).Length() < dragThreshold) return;
    dragging_ = true;
    data.dragging = true;
    data.eligibleForClick = false;
    // A drag that goes to another object than the pressed one releases the press.
    if (Node* press = pressNode_.Get(); press && press != drag) {
      ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      // Keeps HandleUp from sending this node a second up event.
      pressNode_.Reset();
      data.pointerPress = nullptr;
    }
    ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  // Looked up again because OnBeginDrag may have removed the node. The move that starts a drag
  // also sends its first OnDrag.
  if ((drag = dragNode_.Get()))
    ExecuteOn<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandleUp(Vec2 p) {
  Input::RecordPointer(false, p);
  // A release with no press before it is recorded in Input but sends no events.
  if (!pressed_) return;
  // A release at a new place is handled as a move first, so the hover is current and a drag that
  // passes the threshold on this last step still begins before it ends.
  if (p.x != position_.x || p.y != position_.y) HandleMove(p);
  RaycastAll(p, hits_);
  const RaycastResult* hit = hits_.empty() ? nullptr : &hits_.front();
  Node* over = hit ? hit->node : nullptr;
  // Must come before pressed_ and dragging_ are cleared, since both go into the event data.
  PointerEventData data = MakeData(p, hit);
  position_ = p;
  pressed_ = false;
  const bool wasDragging = dragging_;
  dragging_ = false;

  if (Node* press = pressNode_.Get())
    ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  Node* click = clickNode_.Get();
  // The release must resolve to the same click handler as the press. Pressing one button and
  // letting go over another sends an up event but no click.
  if (!wasDragging && click && GetEventHandler<IPointerClickHandler>(over) == click)
    ExecuteOn<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (wasDragging) {
    data.dragging = true;
    if (Node* drag = dragNode_.Get())
      ExecuteOn<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  pressNode_.Reset();
  clickNode_.Reset();
  dragNode_.Reset();
  pressCamera_ = nullptr;
}

void EventSystem::HandleWheel(Vec2 steps) {
  // A wheel event carries steps and no place, so the last known pointer position is used.
  RaycastAll(position_, hits_);
  const RaycastResult* hit = hits_.empty() ? nullptr : &hits_.front();
  PointerEventData data = MakeData(position_, hit);
  data.delta = {};
  data.scrollDelta = steps;
  ExecuteHierarchy<IScrollHandler>(hit ? hit->node : nullptr, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::HandleKey(const std::string& name) {
  // Editing keys go to the focused text field; escape there ends the editing
  // instead of acting as the back key.
  if (auto* h = TextFocus::Handler(); h && h->OnTextKey(name)) return;
  // Reached only when no text field has taken the key, so keys used for editing are not recorded
  // as game input.
  Input::RecordKeyDown(name);
}

Vec2 EventSystem::CentreOnScreen(const Node& node) {
  return WorldToScreen(node.rect().LocalToWorld().Apply(node.rect().rect().Center()), CameraFor(node));
}

bool EventSystem::Reaches(const Node& node, Vec2 screenPoint, RaycastResult* hit) const {
  // Its own list: a handler in the middle of a dispatch may ask.
  std::vector<RaycastResult> hits;
  RaycastAll(screenPoint, hits);
  if (hits.empty()) return false;
  const Node* top = hits.front().node;
  // A hit on a descendant counts as well, such as a label in front of its button.
  if (top != &node && !top->IsChildOf(&node)) return false;
  if (hit) *hit = hits.front();
  return true;
}

// Sends a click at the node's centre without a raycast, so a covered node is clicked too; Reaches
// is the test for that. The hover, press and drag state stays as it was, and the result is false
// when no click handler is found.
bool EventSystem::ExecuteClick(Node& node) {
  const Camera* cam = CameraFor(node);
  const Vec2 centre = CentreOnScreen(node);
  PointerEventData data;
  data.position = data.pressPosition = centre;
  data.pressEventCamera = data.enterEventCamera = cam;
  data.pointerCurrentRaycast = &node;
  data.pointerEnter = &node;
  data.eligibleForClick = true;
  Node* target = GetEventHandler<IPointerClickHandler>(&node);
  data.pointerPress = target;
  if (!target) return false;
  return ExecuteOn<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace eng
