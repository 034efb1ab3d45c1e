/*
 * Builds tweens that move, scale or rotate a node's rect transform, and controls tweens in bulk by
 * their target. A builder pairs a getter and a setter on the node, hands them to a Tweener with
 * the end value and duration, and starts it with the node as target. The bulk calls at the end go
 * through TweenManager::ForEachOf, which finds tweens by that same target pointer. The single-axis
 * builders animate one float and merge it into the full vector at each write.
 */
#include "engine/tween/node_tweens.h"

#include "engine/scene/node.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace eng {
namespace {

// The node pointer is safe in these closures: the tween is killed before it
// would call them once the node is destroyed.
template <class T, class G, class S>
TweenHandle OnNode(Node& node, G get, S set, T to, float duration) {
  // Both closures hold the node by reference and fetch node.rect() at each call, so no transform
  // state is cached here. That is why the node must also be the tween's target.
  auto t = std::make_shared<Tweener<T>>([&node, get] { return get(node.rect()); },
                                        [&node, set](const T& v) { set(node.rect(), v); }, to, duration);
  return StartTween(std::move(t), &node);
}

}  // namespace

TweenHandle DOScale(Node& node, Vec3 to, float duration) {
  return OnNode<Vec3>(
      node, [](RectTransform& r) { return r.localScale(); }, [](RectTransform& r, Vec3 v) { r.SetLocalScale(v); },
      to, duration);
}
TweenHandle DOScale(Node& node, float uniform, float duration) {
  return DOScale(node, Vec3{uniform, uniform, uniform}, duration);
}
TweenHandle DOScaleX(Node& node, float to, float duration) {
  return OnNode<float>(
      node, [](RectTransform& r) { return r.localScale().x; },
      [](RectTransform& r, float v) {
        // The scale is read afresh at each write so that only x changes. With a vector captured at
        // the start, a DOScaleY running at the same time would have its y overwritten by the old
        // one.
        Vec3 s = r.localScale();
        s.x = v;
        r.SetLocalScale(s);
      },
      to, duration);
}
TweenHandle DOScaleY(Node& node, float to, float duration) {
  return OnNode<float>(
      node, [](RectTransform& r) { return r.localScale().y; },
      [](RectTransform& r, float v) {
        Vec3 s = r.localScale();
        s.y = v;
        r.SetLocalScale(s);
      },
      to, duration);
}

TweenHandle DOLocalMove(Node& node, Vec3 to, float duration) {
  return OnNode<Vec3>(
      node, [](RectTransform& r) { return r.localPosition(); },
      [](RectTransform& r, Vec3 v) { r.SetLocalPosition(v); }, to, duration);
}
TweenHandle DOLocalMoveX(Node& node, float to, float duration) {
  return OnNode<float>(
      node, [](RectTransform& r) { return r.localPosition().x; },
      [](RectTransform& r, float v) {
        // y and z come from the current position, so DOLocalMoveX and DOLocalMoveY can run
        // together on one node.
        Vec3 p = r.localPosition();
        p.x = v;
        r.SetLocalPosition(p);
      },
      to, duration);
}
TweenHandle DOLocalMoveY(Node& node, float to, float duration) {
  return OnNode<float>(
      node, [](RectTransform& r) { return r.localPosition().y; },
      [](RectTransform& r, float v) {
        Vec3 p = r.localPosition();
        p.y = v;
        r.SetLocalPosition(p);
      },
      to, duration);
}

TweenHandle DOMove(Node& node, Vec3 to, float duration) {
  return OnNode<Vec3>(
      node, [](RectTransform& r) { return r.position(); }, [](RectTransform& r, Vec3 v) { r.SetPosition(v); }, to,
      duration);
}
TweenHandle DOMoveX(Node& node, float to, float duration) {
  return OnNode<float>(
      node, [](RectTransform& r) { return r.position().x; },
      [](RectTransform& r, float v) {
        // The getter, this read and the write must all use the same space; a localPosition here
        // would shift a node whose parent is not at the origin.
        Vec3 p = r.position();
        p.x = v;
        r.SetPosition(p);
      },
      to, duration);
}
TweenHandle DOMoveY(Node& node, float to, float duration) {
  return OnNode<float>(
      node, [](RectTransform& r) { return r.position().y; },
      [](RectTransform& r, float v) {
        Vec3 p = r.position();
        p.y = v;
        r.SetPosition(p);
      },
      to, duration);
}

TweenHandle DOAnchorPos(Node& node, Vec2 to, float duration) {
  return OnNode<Vec2>(
      node, [](RectTransform& r) { return r.anchoredPosition(); },
      [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); }, to, duration);
}
TweenHandle DOAnchorPosX(Node& node, float to, float duration) {
  return OnNode<float>(
      node, [](RectTransform& r) { return r.anchoredPosition().x; },
      [](RectTransform& r, float v) {
        Vec2 p = r.anchoredPosition();
        p.x = v;
        r.SetAnchoredPosition(p);
      },
      to, duration);
}
TweenHandle DOAnchorPosY(Node& node, float to, float duration) {
  return OnNode<float>(
      node, [](RectTransform& r) { return r.anchoredPosition().y; },
      [](RectTransform& r, float v) {
        Vec2 p = r.anchoredPosition();
        p.y = v;
        r.SetAnchoredPosition(p);
      },
      to, duration);
}

TweenHandle DORotateZ(Node& node, float degrees, float duration, RotateMode mode) {
  // Built without OnNode, which returns only a handle: the rotate mode is set on the Tweener
  // itself, and that must happen before std::move gives the pointer away.
  auto t = std::make_shared<Tweener<float>>([&node] { return node.rect().localRotationZ(); },
                                            [&node](const float& v) { node.rect().SetLocalRotationZ(v); }, degrees,
                                            duration);
  t->SetRotateMode(mode);
  return StartTween(std::move(t), &node);
}

int DORewind(const Object& target, bool includeDelay) {
  return TweenManager::Get().ForEachOf(&target, [&](Tween& t) { t.Rewind(includeDelay); });
}
int DOKill(const Object& target, bool complete) {
  // With complete set, an unfinished finite tween first jumps to its end values and runs its
  // completion callback; an endless one just stops where it is.
  return TweenManager::Get().ForEachOf(&target, [&](Tween& t) { t.Kill(complete); });
}
int DOComplete(const Object& target) {
  // Endless tweens are counted too, although Complete leaves them running.
  return TweenManager::Get().ForEachOf(&target, [](Tween& t) { t.Complete(); });
}
int DOPause(const Object& target) {
  return TweenManager::Get().ForEachOf(&target, [](Tween& t) { t.Pause(); });
}
int DOPlay(const Object& target) {
  // A tween that completed but was kept is counted yet stays still, because Play refuses it until
  // it is rewound or restarted.
  return TweenManager::Get().ForEachOf(&target, [](Tween& t) { t.Play(); });
}
int DORestart(const Object& target, bool includeDelay) {
  return TweenManager::Get().ForEachOf(&target, [&](Tween& t) { t.Restart(includeDelay); });
}

}  // namespace eng
