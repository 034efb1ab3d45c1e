/*
 * Builds a fixed scene of pictures, text, a button and a list, all from code with no picture files
 * read. Pixel pictures are computed first, from distance functions, and are near white so that one
 * picture can take whatever tint an image gives it. Small helpers then create a child node, set
 * its rectangle and attach an image or text component, and BuildDemoScene chains them under one
 * canvas. Positions have y pointing up, so rows further down the list have more negative offsets.
 * After the build only the button's listener keeps state, a click count that it shares ownership
 * of.
 */
#include "app/demo_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace demo {
namespace {

using eng::Color;
using eng::Node;
using eng::Vec2;

// Copying the bytes, rather than shifting them into place, keeps the memory order r, g, b, a on a
// machine of either byte order.
uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const uint8_t bytes[4] = {r, g, b, a};
  uint32_t v;
  std::memcpy(&v, bytes, 4);
  return v;
}

// White pictures (tinted when shown) drawn from a coverage function of the
// pixel centre in -1..1, with a soft edge.
template <class F>
std::shared_ptr<eng::Picture> Shape(int size, const char* name, F inside) {
  std::vector<uint32_t> px(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The half pixel samples the centre, so the picture is symmetric: for size 96, x = 0 gives
      // about -0.99 and x = 95 gives about 0.99.
      const float u = (x + 0.5f) / size * 2 - 1, v = (y + 0.5f) / size * 2 - 1;
      const float d = inside(u, v);  // signed distance, negative inside
      // Multiplying by size / 2 turns the distance into pixels. Coverage is then 1 from half a
      // pixel inside the edge, 0 from half a pixel outside, and 0.5 on the edge itself, which is
      // stored as alpha 127.
      const float a = std::clamp(0.5f - d * size * 0.5f, 0.0f, 1.0f);
      // Row 0 has v near -1 and gets 254, the last row 200. Both fit a byte, and the tint later
      // darkens from there.
      const auto shade = static_cast<uint8_t>(200 + 55 * (1 - v) / 2);  // lit from the top
      px[static_cast<size_t>(y) * size + x] = Pack(shade, shade, shade, static_cast<uint8_t>(a * 255));
    }
  return eng::Picture::FromPixels(size, size, std::move(px), name);
}

std::shared_ptr<eng::Picture> Disc() {
  return Shape(96, "disc", [](float u, float v) { return std::sqrt(u * u + v * v) - 0.95f; });
}
std::shared_ptr<eng::Picture> Diamond() {
  // Dividing by the square root of 2 makes this a true distance to the slanted sides, so their
  // soft edge is one pixel wide too. The tips reach 0.66 * 1.4142, about 0.93, which stays inside
  // the picture.
  return Shape(96, "diamond", [](float u, float v) { return (std::fabs(u) + std::fabs(v)) / 1.4142f - 0.66f; });
}
std::shared_ptr<eng::Picture> Square() {
  return Shape(96, "square", [](float u, float v) { return std::max(std::fabs(u), std::fabs(v)) - 0.9f; });
}

// A 24x24 frame: 8-pixel rounded border, light fill, for nine-slicing.
std::shared_ptr<eng::Picture> Frame() {
  constexpr int n = 24;
  std::vector<uint32_t> px(n * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // The nearest point of the central square from 8 to 16. Pixels inside that square are their
      // own nearest point, so d is 0 there; along a side d grows straight outward, and at a corner
      // it grows in a circle, which rounds the corner.
      const float cx = std::clamp(x + 0.5f, 8.0f, 16.0f), cy = std::clamp(y + 0.5f, 8.0f, 16.0f);
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      const float a = std::clamp(8.0f - d, 0.0f, 1.0f);
      // Along a side the outer three pixels, with d of 7.5, 6.5 and 5.5, form the white rim, the
      // first at half alpha. The next has d = 4.5 and is opaque fill. The corner pixel has d of
      // about 10.6 and is fully clear.
      const bool rim = d > 5.0f;
      px[y * n + x] = rim ? Pack(255, 255, 255, static_cast<uint8_t>(a * 255)) : Pack(235, 228, 240, 255);
    }
  auto p = eng::Picture::FromPixels(n, n, std::move(px), "frame");
  // Must match the 8 and 16 used in the clamps: the rounded corners then lie wholly in the
  // unstretched parts, and the stretched centre is one flat colour.
  p->border = {8, 8, 8, 8};
  return p;
}

Node* Place(Node* parent, const char* name, Vec2 pos, Vec2 size) {
  Node* n = parent->CreateChild(name);
  n->rect().SetAnchoredPosition(pos);
  n->rect().SetSizeDelta(size);
  return n;
}

eng::Image* AddImage(Node* n, Color color, std::shared_ptr<eng::Picture> sprite = nullptr) {
  auto* img = n->AddComponent<eng::Image>();
  img->color = color;
  img->sprite = std::move(sprite);
  return img;
}

eng::Text* AddText(Node* n, const std::string& s, int size, Color color,
                   eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
  auto* t = n->AddComponent<eng::Text>();
  t->text = s;
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  // Labels lie over other nodes, such as the button, and must not take the pointer from them.
  t->raycastTarget = false;
  return t;
}

// Ties all four edges to the parent. With the anchors spread over the whole parent, the size delta
// is a difference from the parent's size, so zero means equal to it.
void Stretch(Node* n) {
  n->rect().SetAnchors({0, 0}, {1, 1});
  n->rect().SetSizeDelta({0, 0});
  n->rect().SetAnchoredPosition({0, 0});
}

}  // namespace

void BuildDemoScene(eng::Scene& scene) {
  scene.CreateNode("Main Camera")->AddComponent<eng::Camera>();

  Node* canvas = scene.CreateNode("Canvas");
  canvas->AddComponent<eng::Canvas>();
  canvas->AddComponent<eng::CanvasScaler>()->matchWidthOrHeight = 0.5f;

  Node* background = canvas->CreateChild("Background");
  Stretch(background);
  AddImage(background, {0.16f, 0.13f, 0.22f, 1})->raycastTarget = false;

  AddText(Place(canvas, "Title", {0, 430}, {1700, 140}), "Orlaine 衣橱 · Dress-up 换装游戏", 84,
          {1, 0.92f, 0.96f, 1});
  AddText(Place(canvas, "Subtitle", {0, 330}, {1700, 90}),
          "<color=#FFC8E0>Rich</color> <b>text</b>, <i>italic</i> 和 <size=52>大小</size>", 40,
          {0.85f, 0.85f, 0.95f, 1});

  // Tinted, rotated and scaled pictures.
  Node* shapes = Place(canvas, "Shapes", {-560, 20}, {600, 300});
  const struct {
    std::shared_ptr<eng::Picture> picture;
    Color tint;
    float x, rotation, scale;
  } kShapes[] = {
      {Square(), {1.0f, 0.45f, 0.65f, 1}, -200, 20, 1.0f},
      {Diamond(), {0.45f, 0.75f, 1.0f, 1}, 0, 15, 1.3f},
      {Disc(), {1.0f, 0.82f, 0.3f, 0.8f}, 200, 0, 0.8f},
  };
  // The scale multiplies the 170 unit square: the diamond at 1.3 spans 221 units and the disc at
  // 0.8 spans 136.
  for (const auto& s : kShapes) {
    Node* n = Place(shapes, "Shape", {s.x, 0}, {170, 170});
    n->rect().SetLocalRotationZ(s.rotation);
    n->rect().SetLocalScale({s.scale, s.scale, 1});
    AddImage(n, s.tint, s.picture)->raycastTarget = false;
  }

  // A nine-sliced panel with a label.
  Node* panel = Place(canvas, "Panel", {-560, -300}, {600, 220});
  auto* frame = AddImage(panel, {0.72f, 0.5f, 0.9f, 1}, Frame());
  frame->type = eng::Image::Type::Sliced;
  frame->raycastTarget = false;
  AddText(Place(panel, "Label", {0, 0}, {540, 180}),
          "九宫格面板 nine-sliced panel\n边框保持原样，中间拉伸。", 36, {0.2f, 0.1f, 0.3f, 1});

  // A button that counts its clicks.
  Node* button = Place(canvas, "Button", {0, -400}, {420, 110});
  auto* buttonImage = AddImage(button, {1, 0.55f, 0.7f, 1}, Frame());
  buttonImage->type = eng::Image::Type::Sliced;
  Node* buttonLabel = Place(button, "Label", {0, 0}, {400, 100});
  // Replaces the position and size just given to Place, so the label follows the button's own 420
  // by 110.
  Stretch(buttonLabel);
  auto* label = AddText(buttonLabel, "点我 Click me", 44, {1, 1, 1, 1});
  // The listener outlives this function, so the count lives on the heap and every copy of the
  // listener shares it.
  auto clicks = std::make_shared<int>(0);
  eng::Handle<eng::Text> labelHandle(label);
  button->AddComponent<eng::Button>()->onClick.AddListener([clicks, labelHandle] {
    // The handle yields null once the text is gone. The increment is part of the guarded
    // statement, so such a click is not counted; the first counted click shows 1.
    if (eng::Text* t = labelHandle.Get()) t->text = "Clicks: " + std::to_string(++*clicks);
  });

  // A clipped scrolling list: 20 rows in a viewport that shows about five.
  Node* list = Place(canvas, "List", {520, -60}, {640, 560});
  AddImage(list, {0.1f, 0.08f, 0.14f, 1});
  list->AddComponent<eng::RectMask2D>();
  Node* content = list->CreateChild("Content");
  // Anchored along the list's top edge with its pivot at its own top, the content keeps the list's
  // width and its height of 20 * 110 = 2200 extends downward.
  content->rect().SetAnchors({0, 1}, {1, 1});
  content->rect().SetPivot({0.5f, 1});
  constexpr int kRows = 20;
  constexpr float kRowHeight = 110;
  content->rect().SetSizeDelta({0, kRows * kRowHeight});
  // 165 is one and a half rows: Row 1 ends up above the edge, and Row 2, which spans 116 to 214
  // below the content's top, is cut at its middle.
  content->rect().SetAnchoredPosition({0, 165});  // scrolled: the first row is cut by the top edge
  for (int i = 0; i < kRows; ++i) {
    Node* row = content->CreateChild("Row");
    row->rect().SetAnchors({0, 1}, {1, 1});
    row->rect().SetPivot({0.5f, 1});
    row->rect().SetSizeDelta({-30, kRowHeight - 12});
    // The 12 units taken off the height are split, 6 above and 6 below. Row 3 (i = 2) starts at
    // 226 and ends at 324, and the next starts at 336.
    row->rect().SetAnchoredPosition({0, -i * kRowHeight - 6});
    const float shade = i % 2 ? 0.32f : 0.4f;
    AddImage(row, {shade, shade * 0.8f, shade + 0.2f, 1});
    Node* text = row->CreateChild("Label");
    Stretch(text);
    // Has to follow Stretch, which resets the size delta to zero. It makes the label 40 units
    // narrower than its row.
    text->rect().SetSizeDelta({-40, 0});
    AddText(text, "第 " + std::to_string(i + 1) + " 行 · Row " + std::to_string(i + 1), 40, {1, 1, 1, 1},
            eng::TextAnchor::MiddleLeft);
  }
  auto* scroll = list->AddComponent<eng::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
}

}  // namespace demo
