#include "engine/render/draw_pass.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/png_encoder.h"
#include "engine/render/renderer.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/focus_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/render/pixels.h"

namespace eng {
namespace {
using test::At;
using test::Count;
using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::Rgba;

// A 200x100 screen showing one canvas of 200x100 layout units: a node placed at
// anchored position (x, y) with size (w, h) covers screen pixels
// [100 + x - w/2, 100 + x + w/2) and, counted from the top, [50 - y - h/2, 50 - y + h/2).
class DrawPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedW_ = Screen::width;
    savedH_ = Screen::height;
    Screen::width = 200;
    Screen::height = 100;
    canvas_ = AddCanvas("Canvas", 0);
    target_ = Renderer::Offscreen(200, 100);
  }
  void TearDown() override {
    Screen::width = savedW_;
    Screen::height = savedH_;
  }

  Node* AddCanvas(const char* name, int sortingOrder) {
    Node* n = scene_.CreateNode(name);
    n->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return n;
  }
  Image* AddImage(Node* parent, const char* name, Vec2 pos, Vec2 size, Color color = Color::White(),
                  std::shared_ptr<Picture> sprite = nullptr) {
    Node* n = parent->CreateChild(name);
    n->rect().SetAnchoredPosition(pos);
    n->rect().SetSizeDelta(size);
    auto* img = n->AddComponent<Image>();
    img->color = color;
    img->sprite = std::move(sprite);
    return img;
  }
  std::shared_ptr<Picture> Frame() {
    pass_.Draw(scene_, *target_);
    return target_->ReadPixels();
  }

  Scene scene_;
  Node* canvas_ = nullptr;
  std::unique_ptr<Renderer> target_;
  DrawPass pass_;
  int savedW_ = 0, savedH_ = 0;
};

TEST_F(DrawPassTest, PicturesOutOfSightAreNeverDecoded) {
  const std::string png = *EncodePng(*test::Solid(4, 4, kWhite), PngChannels::Rgba);
  auto deferred = [&] { return Picture::FromPngBytesDeferred(png, "p"); };
  Image* shown = AddImage(canvas_, "Shown", {0, 0}, {20, 20}, Color::White(), deferred());
  Image* offScreen = AddImage(canvas_, "Off", {400, 0}, {20, 20}, Color::White(), deferred());
  Image* inactive = AddImage(canvas_, "Inactive", {0, 0}, {20, 20}, Color::White(), deferred());
  inactive->node().SetActive(false);
  Image* transparent = AddImage(canvas_, "Clear", {0, 0}, {20, 20}, {1, 1, 1, 0}, deferred());
  Node* viewport = &AddImage(canvas_, "Viewport", {-60, 0}, {20, 20}, {0, 0, 0, 0})->node();
  viewport->AddComponent<RectMask2D>();
  Image* masked = AddImage(viewport, "Masked", {0, 40}, {20, 20}, Color::White(), deferred());

  auto shot = Frame();
  EXPECT_EQ(Count(*shot, kWhite), 400);
  EXPECT_TRUE(shown->sprite->isDecoded());
  for (Image* hidden : {offScreen, inactive, transparent, masked})
    EXPECT_FALSE(hidden->sprite->isDecoded()) << hidden->node().name();
}

// A frame redrawn only where quads changed, appeared or disappeared has
// exactly the pixels of the same frame drawn in full on a fresh target:
// scaled, turned and tinted pictures, a mask and a text over each other.
TEST_F(DrawPassTest, PartialRedrawEqualsAFullOne) {
  std::vector<uint32_t> gradient(16 * 8);
  for (int i = 0; i < 16 * 8; ++i)
    gradient[size_t(i)] = test::Pack({uint8_t(i * 2), uint8_t(255 - i), uint8_t((i * 37) % 256), uint8_t(128 + i % 128)});
  auto picture = Picture::FromPixels(16, 8, std::move(gradient), "gradient");
  AddImage(canvas_, "Back", {0, 0}, {200, 100}, {0.2f, 0.3f, 0.4f, 1});
  Image* scaled = AddImage(canvas_, "Scaled", {-30, 5}, {70, 37}, Color::White(), picture);
  Image* turned = AddImage(canvas_, "Turned", {20, -10}, {50, 30}, {1, 0.8f, 0.6f, 0.7f}, picture);
  turned->node().rect().SetLocalRotationZ(17);
  Image* hidden = AddImage(canvas_, "Hidden", {60, 20}, {33, 21}, {0.5f, 1, 1, 0.9f}, picture);
  hidden->node().SetActive(false);
  Node* viewport = &AddImage(canvas_, "Viewport", {-60, -25}, {50, 30}, {0, 0, 0, 0})->node();
  viewport->AddComponent<RectMask2D>();
  Image* masked = AddImage(viewport, "Masked", {7, 3}, {40, 40}, Color::White(), picture);
  AddImage(canvas_, "Front", {10, 10}, {30, 30}, {1, 1, 1, 0.5f}, picture);
  // A figure on a wide empty canvas, as doll layers are: decoded, it keeps only its box.
  std::vector<uint32_t> canvas(40 * 40, 0u);
  for (int y = 22; y < 31; ++y)
    for (int x = 5; x < 13; ++x) canvas[size_t(y) * 40 + x] = test::Pack({200, uint8_t(x * 9), uint8_t(y * 5), 210});
  auto figure = Picture::FromPngBytes(*EncodePng(*Picture::FromPixels(40, 40, canvas, "c"), PngChannels::Rgba), "f");
  ASSERT_TRUE(figure && figure->Raster()->isTrimmed());
  Image* layer = AddImage(canvas_, "Layer", {-5, 0}, {43, 43}, Color::White(), figure);
  AddImage(canvas_, "Over", {-20, -12}, {24, 24}, {1, 1, 1, 0.4f}, picture);

  const struct {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"moves a fraction of a pixel", [&] { scaled->node().rect().SetAnchoredPosition({-29.37f, 5.61f}); }},
      {"turns and moves", [&] {
         turned->node().rect().SetLocalRotationZ(-23);
         turned->node().rect().SetAnchoredPosition({24.2f, -7.9f});
       }},
      {"appears", [&] { hidden->node().SetActive(true); }},
      {"disappears", [&] { scaled->node().SetActive(false); }},
      {"moves under the mask's edge", [&] { masked->node().rect().SetAnchoredPosition({-11.5f, 8.25f}); }},
      {"changes its tint", [&] { hidden->color = {1, 0.2f, 0.2f, 0.6f}; }},
      {"a trimmed layer moves", [&] { layer->node().rect().SetAnchoredPosition({-7.3f, 2.6f}); }},
      {"a trimmed layer turns", [&] { layer->node().rect().SetLocalRotationZ(11); }},
      {"a trimmed layer changes its picture", [&] { layer->sprite = picture; }},
  };
  Frame();
  for (const auto& step : steps) {
    step.change();
    const uint64_t partial = target_->framesRedrawnInPart();
    auto shot = Frame();
    EXPECT_EQ(target_->framesRedrawnInPart(), partial + 1) << step.what;
    auto fresh = Renderer::Offscreen(200, 100);
    pass_.Draw(scene_, *fresh);
    auto full = fresh->ReadPixels();
    EXPECT_TRUE(shot->Raster()->pixels == full->Raster()->pixels) << step.what;
  }
}

TEST_F(DrawPassTest, ImagePlacedByItsRectAndTinted) {
  AddImage(canvas_, "Red", {-50, 0}, {20, 10}, {1, 0, 0, 1});
  AddImage(canvas_, "Tinted", {50, 20}, {10, 10}, {0, 1, 0, 1}, test::Solid(4, 4, kWhite));
  auto shot = Frame();
  EXPECT_EQ(Count(*shot, kRed), 200);
  EXPECT_EQ(At(*shot, 40, 45), kRed);  // x 40..59, y 45..54
  EXPECT_EQ(At(*shot, 59, 54), kRed);
  EXPECT_EQ(At(*shot, 60, 50), kBlack);
  EXPECT_EQ(Count(*shot, kGreen), 100);
  EXPECT_EQ(At(*shot, 150, 30), kGreen);  // x 145..154, y 25..34
  EXPECT_EQ(pass_.lastStats().graphicsDrawn, 2);
}

TEST_F(DrawPassTest, LaterSiblingsAndHigherSortingOrdersDrawOnTop) {
  Image* under = AddImage(canvas_, "Under", {0, 0}, {40, 40}, {1, 0, 0, 1});
  AddImage(canvas_, "Over", {0, 0}, {20, 20}, {0, 1, 0, 1});
  auto shot = Frame();
  EXPECT_EQ(At(*shot, 100, 50), kGreen);
  EXPECT_EQ(At(*shot, 85, 50), kRed);

  under->node().SetAsLastSibling();
  EXPECT_EQ(At(*Frame(), 100, 50), kRed);

  // A canvas made later but sorted lower goes below; a higher one above.
  Node* low = AddCanvas("Low", -1);
  AddImage(low, "Blue", {0, 0}, {200, 100}, {0, 0, 1, 1});
  EXPECT_EQ(At(*Frame(), 100, 50), kRed);
  EXPECT_EQ(At(*Frame(), 5, 5), kBlue);
  low->GetComponent<Canvas>()->sortingOrder = 5;
  EXPECT_EQ(At(*Frame(), 100, 50), kBlue);
}

TEST_F(DrawPassTest, HiddenThingsAreNotDrawn) {
  Image* inactive = AddImage(canvas_, "Inactive", {-60, 0}, {10, 10}, {1, 0, 0, 1});
  inactive->node().SetActive(false);
  Image* disabled = AddImage(canvas_, "Disabled", {-30, 0}, {10, 10}, {1, 0, 0, 1});
  disabled->SetEnabled(false);
  AddImage(canvas_, "Released", {0, 0}, {10, 10}, {1, 1, 1, 1}, test::Solid(2, 2, kRed));
  AddImage(canvas_, "Transparent", {30, 0}, {10, 10}, {1, 0, 0, 0});
  Node* parent = canvas_->CreateChild("Parent");
  parent->SetActive(false);
  AddImage(parent, "UnderInactive", {60, 0}, {10, 10}, {1, 0, 0, 1});
  canvas_->FindChild("Released")->GetComponent<Image>()->sprite->Release();
  auto shot = Frame();
  EXPECT_EQ(Count(*shot, kBlack), 200 * 100);
  EXPECT_EQ(pass_.lastStats().graphicsDrawn, 0);
}

TEST_F(DrawPassTest, CanvasGroupAlphaMultipliesDownTheTree) {
  Node* group = canvas_->CreateChild("Group");
  group->rect().SetSizeDelta({200, 100});
  group->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* img = AddImage(group, "Half", {0, 0}, {20, 20}, {1, 1, 1, 1});
  Rgba c = At(*Frame(), 100, 50);
  EXPECT_NEAR(c.r, 128, 3);

  img->color.a = 0.5f;  // colour alpha and group alpha multiply
  c = At(*Frame(), 100, 50);
  EXPECT_NEAR(c.r, 64, 3);

  group->GetComponent<CanvasGroup>()->alpha = 0;
  EXPECT_EQ(Count(*Frame(), kBlack), 200 * 100);
}

TEST_F(DrawPassTest, RotationAndScaleOfTheNodeAndItsParents) {
  Node* turn = canvas_->CreateChild("Turn");
  turn->rect().SetLocalRotationZ(90);
  AddImage(turn, "Bar", {0, 0}, {60, 10}, {1, 1, 1, 1});
  auto shot = Frame();
  // Turned upright: 10 wide, 60 high around the centre.
  EXPECT_EQ(At(*shot, 100, 25), kWhite);
  EXPECT_EQ(At(*shot, 100, 75), kWhite);
  EXPECT_EQ(At(*shot, 80, 50), kBlack);
  EXPECT_NEAR(Count(*shot, kWhite), 600, 20);

  turn->rect().SetLocalRotationZ(0);
  turn->rect().SetLocalScale({2, 0.5f, 1});
  shot = Frame();
  EXPECT_NEAR(Count(*shot, kWhite), 120 * 5, 20);
  EXPECT_EQ(At(*shot, 45, 50), kWhite);
  EXPECT_EQ(At(*shot, 35, 50), kBlack);
}

TEST_F(DrawPassTest, RectMaskClipsItsSubtreeAndNestedMasksIntersect) {
  // A 40x40 viewport at the centre with a 160-wide scrolled content strip.
  Node* viewport = canvas_->CreateChild("Viewport");
  viewport->rect().SetSizeDelta({40, 40});
  viewport->AddComponent<RectMask2D>();
  Image* content = AddImage(viewport, "Content", {30, 0}, {160, 20}, {1, 0, 0, 1});
  AddImage(viewport, "FarAway", {100, 0}, {10, 10}, {0, 1, 0, 1});
  AddImage(canvas_, "Outside", {-90, 0}, {10, 10}, {0, 0, 1, 1});  // not under the mask
  auto shot = Frame();
  EXPECT_EQ(Count(*shot, kRed), 40 * 20);
  EXPECT_EQ(At(*shot, 80, 50), kRed);
  EXPECT_EQ(At(*shot, 79, 50), kBlack);
  EXPECT_EQ(At(*shot, 120, 50), kBlack);
  EXPECT_EQ(Count(*shot, kGreen), 0);
  EXPECT_EQ(Count(*shot, kBlue), 100);

  // A mask inside the mask, offset to the right: only the overlap shows.
  Node* inner = content->node().CreateChild("Inner");
  inner->rect().SetAnchoredPosition({-20, 0});  // centred at screen x 110 (x 100..120)
  inner->rect().SetSizeDelta({20, 20});
  inner->AddComponent<RectMask2D>();
  AddImage(inner, "Wide", {0, 0}, {200, 20}, {0, 1, 0, 1});
  shot = Frame();
  EXPECT_EQ(Count(*shot, kGreen), 20 * 20);
  EXPECT_EQ(At(*shot, 110, 50), kGreen);

  // Disabling the outer mask lets the content out, up to the screen's edge
  // (x 50..199); the green images lie on top of it.
  viewport->GetComponent<RectMask2D>()->SetEnabled(false);
  shot = Frame();
  EXPECT_EQ(Count(*shot, kRed) + Count(*shot, kGreen), 150 * 20);
  EXPECT_EQ(At(*shot, 50, 50), kRed);
  EXPECT_EQ(At(*shot, 198, 50), kGreen);  // FarAway, no longer clipped
}

// One object drawn alone: its rect fills the target whatever its place,
// scale or turn on the screen, the rest of the scene stays out, masks inside
// it still clip, and what it leaves uncovered is transparent.
TEST_F(DrawPassTest, ANodeDrawnAloneFillsTheTargetOverTransparency) {
  AddImage(canvas_, "Backdrop", {0, 0}, {200, 100}, {0, 0, 1, 1});
  Node* holder = canvas_->CreateChild("Holder");  // moved and scaled like a doll area
  holder->rect().SetAnchoredPosition({-40, 10});
  holder->rect().SetLocalScale({0.5f, 0.5f, 1});
  Node* figure = holder->CreateChild("Figure");
  figure->rect().SetSizeDelta({40, 80});
  AddImage(figure, "Body", {0, -10}, {20, 40}, {1, 0, 0, 1});                   // x 10..30, y 10..50 of 40x80 (y up)
  AddImage(figure, "Veil", {0, 30}, {40, 20}, {1, 1, 1, 0.5f});                // the top quarter, half see-through
  Node* window = &AddImage(figure, "Window", {-15, -30}, {10, 10}, {0, 0, 0, 0})->node();  // x 0..10, y 5..15
  window->AddComponent<RectMask2D>();
  AddImage(window, "Big", {0, 0}, {100, 100}, {0, 1, 0, 1});

  auto target = Renderer::Offscreen(80, 160);  // twice the figure's size
  pass_.DrawAlone(*figure, *target, {0, 0, 0, 0});
  auto shot = target->ReadPixels();
  ASSERT_TRUE(shot);
  // Target rows count from the top: layout y (from the figure's bottom, 0..80) -> row 2 * (80 - y).
  EXPECT_EQ(Count(*shot, kRed), 40 * 80);
  EXPECT_EQ(At(*shot, 20, 60), kRed);   // layout (10, 50)
  EXPECT_EQ(At(*shot, 59, 139), kRed);  // layout (29.5, 10.5)
  EXPECT_EQ(At(*shot, 19, 100).a, 0) << "beside the body nothing is drawn";
  EXPECT_EQ(Count(*shot, kGreen), 20 * 20) << "the window's mask clips its picture";
  EXPECT_EQ(At(*shot, 10, 140), kGreen);
  const Rgba veil = At(*shot, 40, 10);
  EXPECT_NEAR(veil.a, 128, 3) << "a half see-through layer keeps its alpha";
  EXPECT_NEAR(veil.r, 255, 3);
  EXPECT_EQ(Count(*shot, kBlue), 0) << "the backdrop is not part of the figure";
  for (auto [x, y] : {std::pair{0, 159}, std::pair{79, 159}, std::pair{79, 45}}) EXPECT_EQ(At(*shot, x, y).a, 0);

  figure->SetActive(false);
  pass_.DrawAlone(*figure, *target, {0, 0, 0, 0});
  EXPECT_EQ(Count(*target->ReadPixels(), {0, 0, 0, 0}), 80 * 160) << "an inactive node draws nothing";
}

TEST_F(DrawPassTest, ContentScrolledFullyOutOfItsMaskIsSkipped) {
  Node* viewport = canvas_->CreateChild("Viewport");
  viewport->rect().SetSizeDelta({40, 40});
  viewport->AddComponent<RectMask2D>();
  Node* inner = viewport->CreateChild("Inner");
  inner->rect().SetAnchoredPosition({100, 0});
  inner->rect().SetSizeDelta({10, 10});
  inner->AddComponent<RectMask2D>();
  AddImage(inner, "Gone", {0, 0}, {10, 10}, {1, 0, 0, 1});
  auto shot = Frame();
  EXPECT_EQ(Count(*shot, kRed), 0);
  EXPECT_EQ(pass_.lastStats().graphicsClippedAway, 1);
}

// 3x3 picture: red corners, green edges, blue centre; borders of one pixel.
std::shared_ptr<Picture> NinePatch() {
  const uint32_t r = test::Pack(kRed), g = test::Pack(kGreen), b = test::Pack(kBlue);
  auto p = Picture::FromPixels(3, 3, {r, g, r, g, b, g, r, g, r}, "nine");
  p->border = {1, 1, 1, 1};
  return p;
}

TEST_F(DrawPassTest, SlicedImageKeepsBordersAndStretchesTheMiddle) {
  auto pic = NinePatch();
  Image* img = AddImage(canvas_, "Panel", {0, 0}, {40, 20}, Color::White(), pic);
  img->type = Image::Type::Sliced;
  auto shot = Frame();  // covers x 80..119, y 40..59
  EXPECT_EQ(At(*shot, 80, 40), kRed);
  EXPECT_EQ(At(*shot, 119, 59), kRed);
  EXPECT_EQ(At(*shot, 100, 40), kGreen);
  EXPECT_EQ(At(*shot, 80, 50), kGreen);
  EXPECT_EQ(At(*shot, 100, 50), kBlue);
  EXPECT_EQ(Count(*shot, kRed), 4);
  EXPECT_EQ(Count(*shot, kBlue), 38 * 18);

  img->fillCenter = false;
  shot = Frame();
  EXPECT_EQ(Count(*shot, kBlue), 0);
  EXPECT_EQ(At(*shot, 100, 50), kBlack);
  EXPECT_EQ(Count(*shot, kGreen), 2 * 38 + 2 * 18);

  // Simple stretches the whole picture instead, filtered: red at the outer
  // corners, (nearly) blue in the middle, blends of the two between them and
  // green towards the middles of the edges.
  img->type = Image::Type::Simple;
  img->fillCenter = true;
  shot = Frame();
  EXPECT_EQ(At(*shot, 80, 40), kRed);
  EXPECT_EQ(At(*shot, 119, 59), kRed);
  EXPECT_TRUE(test::Near(At(*shot, 99, 49), kBlue, 40)) << At(*shot, 99, 49);
  const Rgba between = At(*shot, 92, 47);
  EXPECT_GT(between.r, 40) << between;
  EXPECT_GT(between.b, 40) << between;
  EXPECT_GT(At(*shot, 99, 40).g, 150) << At(*shot, 99, 40);
}

TEST_F(DrawPassTest, CoverFillsTheRectAndCropsThePictureByThePivot) {
  // A 4:1 picture (red, green, green, blue) in a square: a quarter of its width
  // shows, all over the square, chosen by the pivot; nothing is squeezed.
  auto pic = Picture::FromPixels(
      4, 1, {test::Pack(kRed), test::Pack(kGreen), test::Pack(kGreen), test::Pack(kBlue)}, "strip");
  Image* img = AddImage(canvas_, "Backdrop", {0, 0}, {40, 40}, Color::White(), pic);
  img->cover = true;
  img->preserveAspect = true;  // cover wins
  EXPECT_EQ(img->DrawRect().width, 40);
  struct Case { float pivotX; Rgba colour; };
  for (Case c : {Case{0.5f, kGreen}, Case{0, kRed}, Case{1, kBlue}}) {
    img->node().rect().SetPivot({c.pivotX, 0.5f});
    img->node().rect().SetAnchoredPosition({(c.pivotX - 0.5f) * 40, 0});  // the rect stays put
    SCOPED_TRACE(testing::Message() << "pivot x " << c.pivotX);
    auto shot = Frame();  // the rect covers x 80..119, y 30..69
    EXPECT_EQ(Count(*shot, c.colour), 40 * 40);
  }
  // A rect wider than the picture crops its top and bottom instead; the pivot
  // keeps the bottom rows (v runs down from the top row).
  img->node().rect().SetSizeDelta({80, 2});
  img->node().rect().SetPivot({0.5f, 0.5f});
  Rect part = img->PictureRect();
  EXPECT_FLOAT_EQ(part.x, 0);
  EXPECT_FLOAT_EQ(part.width, 1);
  EXPECT_FLOAT_EQ(part.height, 0.1f);
  EXPECT_FLOAT_EQ(part.y, 0.45f);
  img->node().rect().SetPivot({0.5f, 0});
  part = img->PictureRect();
  EXPECT_FLOAT_EQ(part.y, 0.9f);
}

TEST_F(DrawPassTest, SlicedImageSmallerThanItsBordersShrinksThem) {
  auto pic = Picture::FromPixels(4, 4, std::vector<uint32_t>(16, test::Pack(kRed)), "big-border");
  pic->border = {2, 2, 2, 2};
  Image* img = AddImage(canvas_, "Tiny", {0, 0}, {2, 2}, Color::White(), pic);
  img->type = Image::Type::Sliced;
  auto shot = Frame();
  EXPECT_EQ(Count(*shot, kRed), 4);
}

TEST_F(DrawPassTest, TargetOfAnotherSizeShowsTheWholeScreen) {
  AddImage(canvas_, "Red", {0, 0}, {20, 10}, {1, 0, 0, 1});
  auto big = Renderer::Offscreen(400, 200);
  pass_.Draw(scene_, *big);
  auto shot = big->ReadPixels();
  EXPECT_EQ(Count(*shot, kRed), 40 * 20);
  EXPECT_EQ(At(*shot, 200, 100), kRed);
}

TEST_F(DrawPassTest, FocusMaskDimsEverythingButItsRoundedHoleOnce) {
  AddImage(canvas_, "Backdrop", {0, 0}, {200, 100});
  Node* target = canvas_->CreateChild("Target");  // screen x 90..149, rows 30..69
  target->rect().SetAnchoredPosition({20, 0});
  target->rect().SetSizeDelta({60, 40});
  Node* maskNode = canvas_->CreateChild("Mask");
  maskNode->rect().SetAnchors({0, 0}, {1, 1});
  maskNode->rect().SetSizeDelta({0, 0});
  auto* mask = maskNode->AddComponent<FocusMask>();
  mask->color = {0, 0, 0, 0.5f};
  mask->padding = 0;
  mask->cornerRadius = 10;
  mask->FocusOn(*target, FocusMask::Shape::Rect);
  for (int i = 0; i < 120; ++i) mask->Step(1.0f / 60);

  auto shot = Frame();
  const Rgba white = kWhite;
  auto dimmed = [&](int x, int y) { return std::abs(At(*shot, x, y).r - 128) <= 2; };
  EXPECT_EQ(At(*shot, 120, 50), white) << "the hole's middle";
  EXPECT_EQ(At(*shot, 91, 50), white) << "just inside its left edge";
  EXPECT_TRUE(dimmed(88, 50)) << "just outside it";
  EXPECT_TRUE(dimmed(90, 30)) << "the box's corner, outside the rounding";
  EXPECT_EQ(At(*shot, 101, 41), white) << "inside the rounding";
  EXPECT_TRUE(dimmed(5, 5));
  EXPECT_TRUE(dimmed(195, 95));
  // Bands and corners tile: nothing is dimmed twice, nothing outside the hole is left out.
  int twice = 0, white_outside = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const int r = At(*shot, x, y).r;
      if (r < 120) ++twice;
      const bool inBox = x >= 90 && x < 150 && y >= 30 && y < 70;
      if (!inBox && r > 135) ++white_outside;
    }
  EXPECT_EQ(twice, 0);
  EXPECT_EQ(white_outside, 0);

  mask->FillScreen();
  shot = Frame();
  EXPECT_TRUE(dimmed(120, 50)) << "without a hole the whole rect is dimmed";
}

class DrawPassTextTest : public DrawPassTest {
 protected:
  Text* AddText(const std::string& s) {
    Node* n = canvas_->CreateChild("Label");
    n->rect().SetSizeDelta({180, 40});
    auto* t = n->AddComponent<Text>();
    t->text = s;
    t->fontSize = 24;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
  }
  static int Lit(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) n += At(p, x, y).r > 128 || At(p, x, y).g > 128;
    return n;
  }
};

TEST_F(DrawPassTextTest, TextIsDrawnInsideItsRectAndRasterizedOnlyWhenItChanges) {
  Text* t = AddText("Hello 你好");
  auto shot = Frame();
  if (t->rasterizeCount() == 0) GTEST_SKIP() << "no font installed";
  const int lit = Lit(*shot);
  EXPECT_GT(lit, 150);
  // Nothing outside the 180x40 rect (x 10..189, y 30..69).
  int outside = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if ((x < 10 || x >= 190 || y < 30 || y >= 70) && At(*shot, x, y).r > 128) ++outside;
  EXPECT_EQ(outside, 0);

  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(t->rasterizeCount(), 1u);

  t->color = {0, 1, 0, 1};  // a colour change is a tint, not a new rasterization
  shot = Frame();
  EXPECT_EQ(t->rasterizeCount(), 1u);
  EXPECT_EQ(Count(*shot, kWhite, 40), 0);
  EXPECT_GT(Count(*shot, kGreen, 40), 50);

  t->text = "Hello 你好!";
  Frame();
  EXPECT_EQ(t->rasterizeCount(), 2u);
}

TEST_F(DrawPassTextTest, TextFollowsTheScreenScaleWhenTheTargetGrows) {
  Text* t = AddText("Orlaine");
  const int small = Lit(*Frame());
  if (t->rasterizeCount() == 0) GTEST_SKIP() << "no font installed";
  auto big = Renderer::Offscreen(400, 200);
  pass_.Draw(scene_, *big);
  EXPECT_EQ(t->rasterizeCount(), 2u);  // sharp at the new pixel size, not stretched
  const int large = Lit(*big->ReadPixels());
  EXPECT_GT(large, small * 3);
  EXPECT_LT(large, small * 5);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A full-screen 1920x1080 picture, as the title screen's background is.
class FullScreenPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedW_ = Screen::width;
    savedH_ = Screen::height;
    Screen::width = 1920;
    Screen::height = 1080;
    Node* canvas = scene_.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    bg_ = canvas->CreateChild("Background");
    bg_->rect().SetSizeDelta({1920, 1080});
    image_ = bg_->AddComponent<Image>();
  }
  void TearDown() override {
    Screen::width = savedW_;
    Screen::height = savedH_;
  }
  std::shared_ptr<Picture> Draw(int w, int h) {
    auto target = Renderer::Offscreen(w, h);
    pass_.Draw(scene_, *target);
    return target->ReadPixels();
  }

  Scene scene_;
  Node* bg_ = nullptr;
  Image* image_ = nullptr;
  DrawPass pass_;
  int savedW_ = 0, savedH_ = 0;
};

// Whether (x, y) lies above the diagonal from the bottom-left to the top-right
// corner: the quad's first triangle (bl, tl, tr); the rest is the second.
bool UpperLeft(int x, int y, int w, int h) { return static_cast<double>(y) / h < 1.0 - static_cast<double>(x) / w; }

TEST_F(FullScreenPictureTest, EveryPixelOfBothTrianglesShowsTheSource) {
  // Every pixel different: its coordinates in the colour.
  std::vector<uint32_t> px(1920 * 1080);
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) px[y * 1920 + x] = test::Pack({x & 255, y & 255, (x >> 8) | (y >> 8) << 3, 255});
  image_->sprite = Picture::FromPixels(1920, 1080, std::move(px), "background");
  auto shot = Draw(1920, 1080);
  int wrong[2] = {0, 0}, seen[2] = {0, 0};
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) {
      const int half = UpperLeft(x, y, 1920, 1080) ? 0 : 1;
      ++seen[half];
      if (At(*shot, x, y) != At(*image_->sprite, x, y) && ++wrong[half] <= 3)
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << At(*shot, x, y) << " want " << At(*image_->sprite, x, y);
    }
  EXPECT_EQ(wrong[0], 0) << "upper-left triangle";
  EXPECT_EQ(wrong[1], 0) << "lower-right triangle";
  EXPECT_GT(seen[0], 1000000);
  EXPECT_GT(seen[1], 1000000);
}

TEST_F(FullScreenPictureTest, ScaledDownItIsFilteredFromTheRightPlaceInBothTriangles) {
  // A smooth ramp, so the filtered value at any pixel is predictable.
  auto ramp = [](double x, double y) { return Rgba{int(x * 255 / 1919 + 0.5), int(y * 255 / 1079 + 0.5), 128, 255}; };
  std::vector<uint32_t> px(1920 * 1080);
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) px[y * 1920 + x] = test::Pack(ramp(x, y));
  image_->sprite = Picture::FromPixels(1920, 1080, std::move(px), "background");
  auto shot = Draw(1280, 720);  // two target pixels for every three of the picture
  int wrong[2] = {0, 0};
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) {
      const Rgba want = ramp(std::clamp((x + 0.5) * 1.5 - 0.5, 0.0, 1919.0), std::clamp((y + 0.5) * 1.5 - 0.5, 0.0, 1079.0));
      const int half = UpperLeft(x, y, 1280, 720) ? 0 : 1;
      if (!test::Near(At(*shot, x, y), want, 2) && ++wrong[half] <= 3)
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << At(*shot, x, y) << " want " << want;
    }
  EXPECT_EQ(wrong[0], 0) << "upper-left triangle";
  EXPECT_EQ(wrong[1], 0) << "lower-right triangle";
}

// Frames drawn into one target: unchanged ones are not rasterized again, and
// each kind of change is.
TEST_F(DrawPassTextTest, IdleFramesKeepTheFramebufferAndEveryChangeRedraws) {
  auto pic = test::Solid(4, 4, kWhite);
  Image* img = AddImage(canvas_, "Img", {-50, 0}, {20, 20}, {1, 1, 1, 1}, pic);
  Text* label = AddText("Orlaine");
  label->node().rect().SetAnchoredPosition({40, 0});
  label->node().rect().SetSizeDelta({100, 40});
  Frame();
  const bool haveFont = label->rasterizeCount() > 0;
  uint64_t frames = target_->framesRasterized();
  for (int i = 0; i < 3; ++i) {
    auto shot = Frame();
    EXPECT_EQ(At(*shot, 50, 50), kWhite);  // the picture is still there
  }
  EXPECT_EQ(target_->framesRasterized(), frames) << "idle frames rasterized";

  // Layout arithmetic wobbling in the last bits is no change.
  img->node().rect().SetAnchoredPosition({-50.00001f, 0});
  Frame();
  EXPECT_EQ(target_->framesRasterized(), frames);

  struct Change {
    const char* what;
    std::function<void()> apply;
    std::function<void(const Picture&)> check;
  };
  const std::vector<Change> changes = {
      {"picture pixels",
       [&] {
         uint32_t* p = pic->MutablePixels()->KeptRow(0);
         std::fill(p, p + 16, test::Pack(kRed));
         pic->MarkPixelsChanged();
       },
       [](const Picture& s) { EXPECT_EQ(At(s, 50, 50), kRed); }},
      {"another picture", [&] { img->sprite = test::Solid(4, 4, kBlue); },
       [](const Picture& s) { EXPECT_EQ(At(s, 50, 50), kBlue); }},
      {"moved node", [&] { img->node().rect().SetAnchoredPosition({-80, 0}); },
       [](const Picture& s) {
         EXPECT_EQ(At(s, 20, 50), kBlue);
         EXPECT_EQ(At(s, 50, 50), kBlack);
       }},
      {"moved a tenth of a pixel", [&] { img->node().rect().SetAnchoredPosition({-80.1f, 0}); }, nullptr},
      {"colour", [&] { img->color = {1, 1, 0.5f, 1}; },
       [](const Picture& s) { EXPECT_TRUE(test::Near(At(s, 20, 50), {0, 0, 128, 255}, 1)) << At(s, 20, 50); }},
      {"alpha", [&] { img->color.a = 0.5f; }, [](const Picture& s) { EXPECT_NEAR(At(s, 20, 50).b, 64, 2); }},
      {"hidden", [&] { img->node().SetActive(false); },
       [](const Picture& s) { EXPECT_EQ(At(s, 20, 50), kBlack); }},
      {"text", [&] { label->text = "Orlaine!"; }, nullptr},
      {"text colour", [&] { label->color = {1, 0, 0, 1}; }, nullptr},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    if (!haveFont && std::string(c.what).starts_with("text")) continue;
    c.apply();
    auto shot = Frame();
    EXPECT_EQ(target_->framesRasterized(), frames + 1);
    frames = target_->framesRasterized();
    if (c.check) c.check(*shot);
    Frame();  // and idle again
    EXPECT_EQ(target_->framesRasterized(), frames);
  }
  if (haveFont) {
    EXPECT_EQ(label->rasterizeCount(), 2u);  // the colour change was a tint
  }
}

}  // namespace
}  // namespace eng
