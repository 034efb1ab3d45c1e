/*
 * Replays a recorded DrawList into an in-memory surface and returns the seconds it took, so that a
 * benchmark can set the figure beside its own. Prepare fills a texture cache; Draw clears the
 * surface and then draws the commands in list order, looking up each picture in that cache. Call
 * Prepare first: a picture first met in Draw is converted and uploaded inside the timed span.
 */
#pragma once
// The baseline for frames: SDL's own software renderer drawing the quads of a
// frame our off-screen renderer recorded, with linear filtering, on a
// 1920x1080 surface. Upright quads go through SDL_RenderCopyF, turned ones
// through SDL_RenderCopyExF, plain ones as geometry; tints as colour and alpha
// modulation, clips as clip rectangles.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/assets/pixel_ops.h"
#include "engine/assets/raster_source.h"

namespace bench {

class SdlSoftwareFrame {
 public:
  SdlSoftwareFrame(int w, int h)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  // Order matters: destroying the renderer also frees its textures, so they go first, and the
  // surface goes last because the renderer draws into it.
  ~SdlSoftwareFrame() {
    for (auto& [source, texture] : textures_) SDL_DestroyTexture(texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  SdlSoftwareFrame(const SdlSoftwareFrame&) = delete;
  SdlSoftwareFrame& operator=(const SdlSoftwareFrame&) = delete;

  bool ok() const { return renderer_ != nullptr; }

  // Uploads every picture of the list (not timed: SDL keeps its textures too).
  void Prepare(const eng::DrawList& list) {
    for (const eng::DrawCommand& c : list.commands)
      if (c.source) TextureOf(*c.source);
  }

  // Clears and draws the list; seconds taken.
  double Draw(const eng::DrawList& list) {
    const auto start = std::chrono::steady_clock::now();
    // The list keeps its clear colour premultiplied, while SDL expects straight colour channels.
    const uint32_t clear = eng::raster::Unpremultiply(list.base.clearColor);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Byte(clear, eng::raster::kRShift), Byte(clear, eng::raster::kGShift),
                           Byte(clear, eng::raster::kBShift), Byte(clear, eng::raster::kAShift));
    SDL_RenderClear(renderer_);
    for (const eng::DrawCommand& c : list.commands) DrawOne(c);
    // SDL may queue draw calls; flushing makes the queued work run before the clock is read.
    SDL_RenderFlush(renderer_);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  static Uint8 Byte(uint32_t v, int shift) { return static_cast<Uint8>(v >> shift); }

  // The cache is keyed by address, so a source must stay alive with unchanged pixels as long as
  // this object is used. The reference points into the map, so assigning to it stores the new
  // texture.
  SDL_Texture* TextureOf(const eng::RasterSource& source) {
    auto& texture = textures_[&source];
    if (texture) return texture;
    std::vector<uint32_t> straight = source.StraightPixels();
    // This surface only borrows the pixels; the vector must live until the texture has been
    // created from them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), source.width, source.height, 32,
                                                        source.width * 4, SDL_PIXELFORMAT_RGBA32);
    texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
  }

  void DrawOne(const eng::DrawCommand& c) {
    const SDL_Rect clip{c.clip.x0, c.clip.y0, c.clip.x1 - c.clip.x0, c.clip.y1 - c.clip.y0};
    SDL_RenderSetClipRect(renderer_, &clip);
    const Uint8 r = Byte(c.tint, eng::raster::kRShift), g = Byte(c.tint, eng::raster::kGShift),
                b = Byte(c.tint, eng::raster::kBShift), a = Byte(c.tint, eng::raster::kAShift);
    if (!c.source) {
      SDL_Vertex v[4];
      for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{c.p[i].x, c.p[i].y}, SDL_Color{r, g, b, a}, {0, 0}};
      // Two triangles sharing the diagonal from corner 0 to corner 2.
      static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, nullptr, v, 4, kIndices, 6);
      return;
    }
    SDL_Texture* texture = TextureOf(*c.source);
    // Modulation stays on the texture, and quads can share one, so it is set anew for each quad.
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    // Source rect from the uv corners (1: top-left, 3: bottom-right), flips from their order.
    const float w = static_cast<float>(c.source->width), h = static_cast<float>(c.source->height);
    const float u0 = std::min(c.uv[1].x, c.uv[3].x), u1 = std::max(c.uv[1].x, c.uv[3].x);
    const float v0 = std::min(c.uv[1].y, c.uv[3].y), v1 = std::max(c.uv[1].y, c.uv[3].y);
    // A width of 128 with u from 0.25 to 0.75 gives x 32 and 64 texels; a span that rounds to 0
    // still takes one texel.
    const SDL_Rect src{static_cast<int>(u0 * w), static_cast<int>(v0 * h),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * w))),
                       std::max(1, static_cast<int>(std::lround((v1 - v0) * h)))};
    // Corners: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
    const float ex = c.p[2].x - c.p[1].x, ey = c.p[2].y - c.p[1].y;
    const float fx = c.p[0].x - c.p[1].x, fy = c.p[0].y - c.p[1].y;
    const float width = std::hypot(ex, ey), height = std::hypot(fx, fy);
    // The midpoint of a diagonal is the centre at any rotation. SDL turns the rectangle about its
    // own centre when given no pivot, so an upright one of the same size is placed there.
    const float cx = (c.p[0].x + c.p[2].x) / 2, cy = (c.p[0].y + c.p[2].y) / 2;
    const SDL_FRect dst{cx - width / 2, cy - height / 2, width, height};
    // The angle of the top edge, in degrees and clockwise as y points down: an edge of (0, 160)
    // gives 90.
    const double angle = std::atan2(ey, ex) * 180.0 / M_PI;
    if (std::fabs(angle) < 1e-3) SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, SDL_FLIP_NONE);
  }

  // Declared before the renderer because members are initialised in this order and the renderer is
  // created from it.
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::map<const eng::RasterSource*, SDL_Texture*> textures_;
};

}  // namespace bench
