#pragma once
// pixman (the SIMD software compositor behind many desktop toolkits) drawing
// the quads of a frame our off-screen renderer recorded, per row band as our
// rasterizer does: each quad as an affine-transformed, bilinear-filtered (or
// nearest, at one texel per pixel) OVER composite of the premultiplied
// picture, clipped to its clip and band, tinted through a solid mask.
// Measured beside our rasterizer before any SIMD of our own was written.
#include <pixman.h>

#include <chrono>
#include <cmath>
#include <map>
#include <vector>

#include "engine/assets/pixel_ops.h"
#include "engine/assets/raster_source.h"
#include "engine/render/draw_list.h"

namespace bench {

class PixmanFrame {
 public:
  PixmanFrame(int w, int h) : w_(w), h_(h), pixels_(static_cast<size_t>(w) * h) {
    target_ = pixman_image_create_bits(PIXMAN_a8b8g8r8, w, h, pixels_.data(), w * 4);
  }
  ~PixmanFrame() {
    for (auto& [source, image] : images_) pixman_image_unref(image);
    pixman_image_unref(target_);
  }
  PixmanFrame(const PixmanFrame&) = delete;
  PixmanFrame& operator=(const PixmanFrame&) = delete;

  // Clears and draws the list in `bands` row bands, one after another; seconds taken.
  double Draw(const eng::DrawList& list, int bands = 1) {
    const auto start = std::chrono::steady_clock::now();
    for (int b = 0; b < bands; ++b) {
      const int y0 = h_ * b / bands, y1 = h_ * (b + 1) / bands;
      std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(y0) * w_,
                pixels_.begin() + static_cast<std::ptrdiff_t>(y1) * w_, list.base.clearColor);
      for (const eng::DrawCommand& c : list.commands) DrawOne(c, y0, y1);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  pixman_image_t* ImageOf(const eng::RasterSource& s) {
    auto& image = images_[&s];
    if (!image) {
      std::vector<uint32_t>& full = full_[&s];
      full = s.FullPixels();
      image = pixman_image_create_bits(PIXMAN_a8b8g8r8, s.width, s.height, full.data(), s.width * 4);
    }
    return image;
  }

  void DrawOne(const eng::DrawCommand& c, int y0, int y1) {
    const int cy0 = std::max(c.clip.y0, y0), cy1 = std::min(c.clip.y1, y1);
    if (cy1 <= cy0 || c.clip.x1 <= c.clip.x0) return;
    using namespace eng::raster;
    const uint16_t a = static_cast<uint16_t>(((c.tint >> kAShift) & 0xff) * 257);
    auto channel = [&](int shift) { return static_cast<uint16_t>(((c.tint >> shift) & 0xff) * a / 255); };
    const pixman_color_t tint{channel(kRShift), channel(kGShift), channel(kBShift), a};
    pixman_image_t* mask = pixman_image_create_solid_fill(&tint);
    pixman_image_set_component_alpha(mask, 1);
    pixman_region32_t clip;
    pixman_region32_init_rect(&clip, c.clip.x0, cy0, static_cast<unsigned>(c.clip.x1 - c.clip.x0),
                              static_cast<unsigned>(cy1 - cy0));
    pixman_image_set_clip_region32(target_, &clip);
    const eng::PixelBox box = Extent(c);
    if (!c.source) {
      pixman_image_composite32(PIXMAN_OP_OVER, mask, nullptr, target_, 0, 0, 0, 0, box.x0, box.y0, box.x1 - box.x0,
                               box.y1 - box.y0);
    } else {
      pixman_image_t* src = ImageOf(*c.source);
      // Target to texel map from corners 1 (top-left), 2 (top-right) and 0 (bottom-left).
      const double sw = c.source->width, sh = c.source->height;
      const double ux = (c.uv[2].x - c.uv[1].x) * sw, uy = (c.uv[2].y - c.uv[1].y) * sh;
      const double vx = (c.uv[0].x - c.uv[1].x) * sw, vy = (c.uv[0].y - c.uv[1].y) * sh;
      const double ex = c.p[2].x - c.p[1].x, ey = c.p[2].y - c.p[1].y;
      const double fx = c.p[0].x - c.p[1].x, fy = c.p[0].y - c.p[1].y;
      const double det = ex * fy - ey * fx;
      if (std::fabs(det) < 1e-9) goto done;
      {
        // texel = t1 + M * (pixel - p1), M = [u v] * [e f]^-1
        const double i00 = fy / det, i01 = -fx / det, i10 = -ey / det, i11 = ex / det;
        const double m00 = ux * i00 + vx * i10, m01 = ux * i01 + vx * i11;
        const double m10 = uy * i00 + vy * i10, m11 = uy * i01 + vy * i11;
        const double tx = c.uv[1].x * sw - m00 * c.p[1].x - m01 * c.p[1].y;
        const double ty = c.uv[1].y * sh - m10 * c.p[1].x - m11 * c.p[1].y;
        pixman_transform_t t;
        pixman_transform_init_identity(&t);
        t.matrix[0][0] = pixman_double_to_fixed(m00);
        t.matrix[0][1] = pixman_double_to_fixed(m01);
        t.matrix[0][2] = pixman_double_to_fixed(tx);
        t.matrix[1][0] = pixman_double_to_fixed(m10);
        t.matrix[1][1] = pixman_double_to_fixed(m11);
        t.matrix[1][2] = pixman_double_to_fixed(ty);
        pixman_image_set_transform(src, &t);
        const bool oneToOne = std::fabs(std::fabs(m00) - 1) < 1e-3 && std::fabs(m01) < 1e-3 &&
                              std::fabs(m10) < 1e-3 && std::fabs(std::fabs(m11) - 1) < 1e-3;
        pixman_image_set_filter(src, oneToOne ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
        const bool white = (c.tint | (0xffu << kAShift)) == 0xffffffffu;
        pixman_image_composite32(PIXMAN_OP_OVER, src, white && a == 0xffff ? nullptr : mask, target_, box.x0,
                                 box.y0, 0, 0, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
      }
    }
  done:
    pixman_image_set_clip_region32(target_, nullptr);
    pixman_region32_fini(&clip);
    pixman_image_unref(mask);
  }

  static eng::PixelBox Extent(const eng::DrawCommand& c) { return c.Bounds(); }

  int w_, h_;
  std::vector<uint32_t> pixels_;
  pixman_image_t* target_;
  std::map<const eng::RasterSource*, pixman_image_t*> images_;
  std::map<const eng::RasterSource*, std::vector<uint32_t>> full_;  // trimmed sources in full
};

}  // namespace bench
