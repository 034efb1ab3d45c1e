#pragma once
// The 2D render backend: an SDL_Renderer drawing into a window, or SDL's
// software renderer drawing into an off-screen surface of any size. It draws
// textured, tinted quads of any shape (rotation, scale) through
// SDL_RenderGeometry, clips to a rectangle and reads the pixels back.
//
// Coordinates here are target pixels with the origin at the top-left and y
// down, as SDL has them; the draw pass converts from the engine's screen space.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/math.h"

namespace eng {

class Picture;

class Renderer {
 public:
  // Null (with a log line) when SDL cannot make the renderer.
  static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, bool vsync);
  static std::unique_ptr<Renderer> Offscreen(int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool isOffscreen() const { return surface_ != nullptr; }
  // Size of the drawing area in pixels (for a window: its HiDPI pixel size).
  int width() const;
  int height() const;
  // Off-screen: a new surface of that size (contents cleared). Window: no-op,
  // the output follows the window.
  bool Resize(int width, int height);
  bool SetVSync(bool on);

  void Clear(Color color);
  // A quad with corners p[0..3] (any shape) showing the picture's normalised
  // region uv[0..3] at those corners, multiplied by `tint` (straight alpha).
  // A null or released picture draws a plain quad of the tint.
  void DrawQuad(const Picture* picture, const Vec2 p[4], const Vec2 uv[4], Color tint);
  // Restricts drawing to the rectangle (pixels, top-left origin); none lifts it.
  void SetClip(std::optional<SDL_Rect> clip);
  // Window: show the frame. Off-screen: nothing to do.
  void Present();

  // The pixels drawn so far, RGBA32; null when they cannot be read.
  std::shared_ptr<Picture> ReadPixels() const;

  SDL_Renderer* sdl() const { return renderer_; }
  // Textures made or refreshed from picture pixels (benchmarks and tests).
  uint64_t textureUploads() const { return uploads_; }
  uint64_t quadsDrawn() const { return quads_; }

  // The cached texture of the picture for this renderer, uploaded or refreshed
  // when its pixels changed; null for an invalid picture.
  SDL_Texture* TextureFor(const Picture& picture);

  struct Life;  // tells cached textures whether their renderer still exists

 private:
  Renderer(SDL_Renderer* renderer, SDL_Surface* surface);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // off-screen target, owned
  std::shared_ptr<Life> life_;
  bool software_ = false;
  uint64_t uploads_ = 0;
  uint64_t quads_ = 0;
};

}  // namespace eng
