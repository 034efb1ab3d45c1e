#pragma once
// The SDL side of pixel buffers, for the engine's back ends (renderer, PNG
// encoder, fonts): an owning SDL surface, and a surface that shows a buffer's
// pixels to SDL without copying them. Game code never sees these.
#include <SDL.h>

#include <memory>

#include "engine/assets/pixel_buffer.h"

namespace eng {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// An RGBA32 surface over the buffer's pixels, for SDL to read (the buffer must
// outlive it and not change meanwhile); null for empty pixels or when SDL
// cannot make one.
inline SurfacePtr SurfaceOver(const PixelBuffer& pixels) {
  if (pixels.empty()) return nullptr;
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.pixels.data()), pixels.width,
                                                       pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace eng
