#include "engine/render/draw_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/picture.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/focus_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

// World to screen pixels (y up) through the canvas's camera, as an affine map.
Affine WorldToScreen(const Canvas& canvas) {
  if (const Camera* cam = canvas.camera()) {
    const Vec3 o = cam->WorldToScreenPoint({0, 0, 0});
    const Vec3 x = cam->WorldToScreenPoint({1, 0, 0});
    const Vec3 y = cam->WorldToScreenPoint({0, 1, 0});
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
  }
  // No camera: the canvas's own fallback of 10 world units per screen height, centred.
  const float s = static_cast<float>(std::max(1, Screen::height)) / 10.0f;
  return {s, 0, 0, s, Screen::width * 0.5f, Screen::height * 0.5f};
}

// Four corners of a local rect in draw order: bottom-left, top-left, top-right, bottom-right.
void Corners(const Affine& m, float x0, float y0, float x1, float y1, Vec2 out[4]) {
  out[0] = m.Apply({x0, y0});
  out[1] = m.Apply({x0, y1});
  out[2] = m.Apply({x1, y1});
  out[3] = m.Apply({x1, y0});
}

// Texture coordinates (v down, as pictures store rows top first) for the same corners.
void Uvs(float u0, float v0, float u1, float v1, Vec2 out[4]) {
  out[0] = {u0, v1};
  out[1] = {u0, v0};
  out[2] = {u1, v0};
  out[3] = {u1, v1};
}

}  // namespace

void DrawPass::CollectRootCanvases(const Node& node) {
  for (const auto& child : node.children()) {
    if (!child->activeSelf()) continue;
    auto* canvas = child->GetComponent<Canvas>();
    if (canvas && canvas->enabled() && canvas->isRootCanvas()) {
      canvases_.push_back(canvas);
      continue;  // everything below belongs to this canvas
    }
    CollectRootCanvases(*child);
  }
}

bool DrawPass::Begin(Renderer& target, Color background) {
  stats_ = {};
  target.SetClip(std::nullopt);
  applied_ = {};
  target.Clear(background);
  return target.width() > 0 && target.height() > 0;
}

void DrawPass::Draw(const Scene& scene, Renderer& target, Color background) {
  if (!Begin(target, background)) return;
  const float tw = static_cast<float>(target.width()), th = static_cast<float>(target.height());
  const float sx = tw / static_cast<float>(std::max(1, Screen::width));
  const float sy = th / static_cast<float>(std::max(1, Screen::height));
  // Screen pixels (y up) to target pixels (y down).
  screenToTarget_ = {sx, 0, 0, -sy, 0, th};

  canvases_.clear();
  CollectRootCanvases(scene.root());
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });

  for (Canvas* canvas : canvases_) {
    worldToTarget_ = screenToTarget_ * WorldToScreen(*canvas);
    DrawNode(canvas->node(), target, Clip{});
  }
  target.SetClip(std::nullopt);
  applied_ = {};
}

void DrawPass::DrawAlone(const Node& node, Renderer& target, Color background) {
  if (!Begin(target, background) || !node.activeInHierarchy()) return;
  const Rect r = node.rect().rect();
  if (r.width <= 0 || r.height <= 0) return;
  // The node's local rect (y up) onto the whole target (y down).
  const float sx = static_cast<float>(target.width()) / r.width;
  const float sy = static_cast<float>(target.height()) / r.height;
  const Affine rectToTarget{sx, 0, 0, -sy, -r.x * sx, (r.y + r.height) * sy};
  worldToTarget_ = rectToTarget * node.rect().WorldToLocal();
  // Masks inside the subtree clip in screen space, through the node's canvas.
  const Canvas* canvas = nullptr;
  for (const Node* n = &node; n && !canvas; n = n->parent())
    if (auto* c = n->GetComponent<Canvas>(); c && c->isRootCanvas()) canvas = c;
  screenToTarget_ = canvas ? worldToTarget_ * WorldToScreen(*canvas).Inverse() : Affine{};
  DrawNode(node, target, Clip{});
  target.SetClip(std::nullopt);
  applied_ = {};
}

void DrawPass::ApplyClip(const Clip& clip, Renderer& target) {
  if (clip == applied_) return;
  applied_ = clip;
  if (clip.active) target.SetClip(SDL_Rect{clip.x, clip.y, clip.w, clip.h});
  else target.SetClip(std::nullopt);
}

void DrawPass::DrawNode(const Node& node, Renderer& target, Clip clip) {
  for (const auto& c : node.components()) {
    auto* mask = Node::As<RectMask2D>(c.get());
    if (!mask || !mask->isAlive() || !mask->enabled()) continue;
    Rect screen;
    if (!RectMask2D::ClipRect(node, screen)) break;
    // Screen rect (y up) to target pixels, rounded outwards to whole pixels.
    const Vec2 a = screenToTarget_.Apply({screen.x, screen.y});
    const Vec2 b = screenToTarget_.Apply({screen.x + screen.width, screen.y + screen.height});
    const float x0 = std::floor(std::min(a.x, b.x)), x1 = std::ceil(std::max(a.x, b.x));
    const float y0 = std::floor(std::min(a.y, b.y)), y1 = std::ceil(std::max(a.y, b.y));
    clip = {true, static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::max(0.0f, x1 - x0)),
            static_cast<int>(std::max(0.0f, y1 - y0))};
    if (screen.width <= 0 || screen.height <= 0) clip.w = clip.h = 0;
    break;
  }

  bool matrixReady = false;
  Affine toTarget;
  for (const auto& c : node.components()) {
    auto* graphic = Node::As<Graphic>(c.get());
    if (!graphic || !graphic->isAlive() || !graphic->enabled()) continue;
    if (clip.active && (clip.w <= 0 || clip.h <= 0)) {
      ++stats_.graphicsClippedAway;
      continue;
    }
    if (!matrixReady) {
      toTarget = worldToTarget_ * node.rect().LocalToWorld();
      matrixReady = true;
    }
    ApplyClip(clip, target);
    if (auto* image = Node::As<Image>(graphic)) DrawImage(*image, toTarget, target);
    else if (auto* text = Node::As<Text>(graphic)) DrawText(*text, toTarget, target);
    else if (auto* mask = dynamic_cast<FocusMask*>(graphic)) DrawFocusMask(*mask, toTarget, target);
  }

  for (const auto& child : node.children())
    if (child->activeSelf()) DrawNode(*child, target, clip);
}

void DrawPass::DrawImage(const Image& image, const Affine& m, Renderer& target) {
  const Picture* picture = image.sprite.get();
  if (picture && !picture->valid()) return;  // pixels released: nothing to show
  const Color tint = image.DrawColor();
  if (tint.a <= 0) return;
  const Rect r = image.DrawRect();
  Vec2 p[4], uv[4];
  ++stats_.graphicsDrawn;

  const Picture::Border b = picture ? picture->border : Picture::Border{};
  const bool sliced = picture && image.type == Image::Type::Sliced &&
                      (b.left > 0 || b.right > 0 || b.top > 0 || b.bottom > 0);
  if (!sliced) {
    Corners(m, r.x, r.y, r.x + r.width, r.y + r.height, p);
    const Rect part = image.PictureRect();
    Uvs(part.x, part.y, part.x + part.width, part.y + part.height, uv);
    target.DrawQuad(picture, p, uv, tint);
    return;
  }

  // Nine-slice: borders keep one layout unit per picture pixel; a rect too
  // small for them shrinks them in proportion, as the widget does.
  const float pw = static_cast<float>(picture->width()), ph = static_cast<float>(picture->height());
  float left = static_cast<float>(b.left), right = static_cast<float>(b.right);
  float bottom = static_cast<float>(b.bottom), top = static_cast<float>(b.top);
  if (left + right > r.width && left + right > 0) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
  const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
  const float us[4] = {0, b.left / pw, (pw - b.right) / pw, 1};
  // v runs top-down in the picture: the layout's bottom row is the picture's last.
  const float vs[4] = {1, (ph - b.bottom) / ph, b.top / ph, 0};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !image.fillCenter) continue;
      if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
      Corners(m, xs[col], ys[row], xs[col + 1], ys[row + 1], p);
      Uvs(us[col], vs[row + 1], us[col + 1], vs[row], uv);
      target.DrawQuad(picture, p, uv, tint);
    }
  }
}

void DrawPass::DrawFocusMask(const FocusMask& mask, const Affine& m, Renderer& target) {
  const Color tint = mask.DrawColor();
  if (tint.a <= 0) return;
  FocusMask::Patch patches[8];
  const int n = mask.Patches(patches);
  const Picture& corner = FocusMask::CornerPicture();
  Vec2 p[4], uv[4];
  ++stats_.graphicsDrawn;
  for (int i = 0; i < n; ++i) {
    const FocusMask::Patch& patch = patches[i];
    const Rect& r = patch.rect;
    Corners(m, r.x, r.y, r.x + r.width, r.y + r.height, p);
    // The picture's arc centre is its lower-right corner (u 1, v 1); flips mirror it.
    const float u0 = patch.flipX ? 1.0f : 0.0f, v0 = patch.flipY ? 1.0f : 0.0f;
    Uvs(u0, v0, 1.0f - u0, 1.0f - v0, uv);
    target.DrawQuad(patch.corner ? &corner : nullptr, p, uv, tint);
  }
}

void DrawPass::DrawText(Text& text, const Affine& m, Renderer& target) {
  const Color tint = text.DrawColor();
  if (tint.a <= 0 || text.text.empty()) return;
  // Target pixels per layout unit: the glyphs are rasterized at that size.
  const float pixelsPerUnit = std::sqrt(std::fabs(m.Determinant()));
  if (pixelsPerUnit <= 0) return;
  const Picture* picture = text.Rendered(pixelsPerUnit);
  if (!picture || !picture->valid()) return;
  ++stats_.graphicsDrawn;
  const Rect r = text.renderedRect();
  Vec2 p[4], uv[4];
  Corners(m, r.x, r.y, r.x + r.width, r.y + r.height, p);
  Uvs(0, 0, 1, 1, uv);
  target.DrawQuad(picture, p, uv, tint);
  // Colour emoji keep their own colours; only the text's alpha applies.
  if (const Picture* colour = text.RenderedColour(); colour && colour->valid())
    target.DrawQuad(colour, p, uv, Color{1, 1, 1, tint.a});
}

}  // namespace eng
