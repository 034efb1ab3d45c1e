#pragma once
// The 2D render backend, one interface over two targets:
// - a window: an accelerated SDL_Renderer drawing textured, tinted quads
//   through SDL_RenderGeometry, with linear filtering;
// - off-screen (headless runs, captures): our own software rasterizer on an
//   RGBA32 framebuffer of any size.
// Off-screen, quads are recorded as the frame's draw list and rasterized when
// the frame is presented or read; a frame whose list equals the one already
// in the framebuffer costs no rasterizing at all, one that only adds quads to
// it rasterizes just those, and one where some quads changed, appeared or
// disappeared redraws only the boxes of pixels they cover, to exactly the
// pixels a full redraw gives.
//
// Coordinates here are target pixels with the origin at the top-left and y
// down, as SDL has them; the draw pass converts from the engine's screen space.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/band_workers.h"
#include "engine/render/draw_list.h"
#include "engine/render/software_rasterizer.h"
#include "engine/scene/math.h"

namespace eng {

class Picture;
struct RasterSource;

class Renderer {
 public:
  // Null (with a log line) when SDL cannot make the renderer.
  static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, bool vsync);
  static std::unique_ptr<Renderer> Offscreen(int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool isOffscreen() const { return raster_ != nullptr; }
  // Size of the drawing area in pixels (for a window: its HiDPI pixel size).
  int width() const;
  int height() const;
  // Off-screen: a new framebuffer of that size (contents cleared). Window:
  // no-op, the output follows the window.
  bool Resize(int width, int height);
  bool SetVSync(bool on);

  void Clear(Color color);
  // A quad with corners p[0..3] (any shape) showing the picture's normalised
  // region uv[0..3] at those corners, multiplied by `tint` (straight alpha).
  // A null picture draws a plain quad of the tint; a released one, nothing.
  void DrawQuad(const Picture* picture, const Vec2 p[4], const Vec2 uv[4], Color tint);
  // Restricts drawing to the rectangle (pixels, top-left origin); none lifts it.
  void SetClip(std::optional<SDL_Rect> clip);
  // Window: show the frame. Off-screen: bring the framebuffer up to date.
  void Present();

  // The pixels drawn so far, RGBA32 with straight alpha; null when they cannot be read.
  std::shared_ptr<Picture> ReadPixels();

  // Off-screen filtering of scaled and turned pictures (smooth by default).
  void SetSampling(SoftwareRasterizer::Sampling sampling);
  // Off-screen: threads that rasterize beside the caller (0: the caller
  // alone); by default as many as the machine offers, up to 7.
  void SetRasterThreads(int threads);
  // Off-screen: the quads the framebuffer was last drawn from.
  const DrawList& lastFrame() const { return drawn_; }

  // The SDL renderer of a window; null off-screen.
  SDL_Renderer* sdl() const { return renderer_.get(); }
  // Textures made or refreshed from picture pixels (window; off-screen, the
  // rasterizer draws from the pictures' own pixels and uploads nothing).
  uint64_t textureUploads() const { return uploads_; }
  uint64_t quadsDrawn() const { return quads_; }
  // Off-screen: frames whose pixels were brought up to date by rasterizing,
  // and the quads rasterized for them.
  uint64_t framesRasterized() const { return framesRasterized_; }
  uint64_t quadsRasterized() const { return quadsRasterized_; }
  // Off-screen: frames of those redrawn only in the boxes that changed.
  uint64_t framesRedrawnInPart() const { return framesRedrawnInPart_; }

  // The cached texture of the picture for a window renderer, uploaded or
  // refreshed when its pixels changed; null for an invalid picture or off-screen.
  SDL_Texture* TextureFor(const Picture& picture);

  struct Life;  // tells cached entries whether their renderer still exists

 private:
  Renderer(SDL_Renderer* renderer, int offscreenWidth, int offscreenHeight);
  void Flush();
  // Decodes the pictures the frame's quads show for the first time, several at
  // once on the workers.
  void DecodePictures();
  // Draws the list's quads from `from` on (clearing first if asked) into the region.
  void Rasterize(const DrawList& list, size_t from, bool clear, PixelBox region);

  struct RendererDestroy {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  };
  std::unique_ptr<SDL_Renderer, RendererDestroy> renderer_;  // window
  std::unique_ptr<SoftwareRasterizer> raster_;  // off-screen
  std::unique_ptr<BandWorkers> workers_;        // off-screen, made for the first large frame
  int rasterThreads_ = -1;                      // -1: BandWorkers::DefaultThreads()
  std::shared_ptr<Life> life_;
  DrawList pending_;  // off-screen: the frame being recorded
  DrawList drawn_;    // off-screen: what the framebuffer shows
  uint64_t snapshots_ = 0;
  bool windowSoftware_ = false;  // a window fell back to SDL's software renderer
  PixelBox clip_{};
  bool clipped_ = false;
  uint64_t uploads_ = 0;
  uint64_t quads_ = 0;
  uint64_t framesRasterized_ = 0;
  uint64_t quadsRasterized_ = 0;
  uint64_t framesRedrawnInPart_ = 0;
};

}  // namespace eng
