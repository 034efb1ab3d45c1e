#pragma once
// Tweens of a node's rect transform. The node is the target: the tween dies
// with it. Positions are in the parent's local space (layout units) or, for
// DOMove, in world units; scales are local; rotations are about z in degrees.
#include "engine/scene/math.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tweener.h"

namespace eng {

class Node;

TweenHandle DOScale(Node& node, Vec3 to, float duration);
TweenHandle DOScale(Node& node, float uniform, float duration);  // x, y and z
TweenHandle DOScaleX(Node& node, float to, float duration);
TweenHandle DOScaleY(Node& node, float to, float duration);

TweenHandle DOLocalMove(Node& node, Vec3 to, float duration);
TweenHandle DOLocalMoveX(Node& node, float to, float duration);
TweenHandle DOLocalMoveY(Node& node, float to, float duration);

TweenHandle DOMove(Node& node, Vec3 to, float duration);
TweenHandle DOMoveX(Node& node, float to, float duration);
TweenHandle DOMoveY(Node& node, float to, float duration);

TweenHandle DOAnchorPos(Node& node, Vec2 to, float duration);
TweenHandle DOAnchorPosX(Node& node, float to, float duration);
TweenHandle DOAnchorPosY(Node& node, float to, float duration);

TweenHandle DORotateZ(Node& node, float degrees, float duration, RotateMode mode = RotateMode::Fast);

// Every top-level tween whose target is `target` (a node, a component):
// back to its start and paused / killed / completed. The count handled.
int DORewind(const Object& target, bool includeDelay = true);
int DOKill(const Object& target, bool complete = false);
int DOComplete(const Object& target);
int DOPause(const Object& target);
int DOPlay(const Object& target);
int DORestart(const Object& target, bool includeDelay = true);

}  // namespace eng
