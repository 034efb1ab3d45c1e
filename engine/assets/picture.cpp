#include "engine/assets/picture.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/assets/png_check.h"

namespace eng {

Picture::Picture(SDL_Surface* surface, std::string name) : surface_(surface), name_(std::move(name)) {}

Picture::~Picture() {
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Picture> Picture::FromPngBytes(std::string_view bytes, std::string name) {
  PngHeader header;
  if (bytes.size() > size_t(INT32_MAX) || !CheckPng(bytes, &header)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return nullptr;
  // IMG_LoadPNG_RW returns null on any decode error (bad zlib stream, short data).
  SDL_Surface* decoded = IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  if (!decoded) return nullptr;
  if (decoded->w != int(header.width) || decoded->h != int(header.height)) {
    SDL_FreeSurface(decoded);
    return nullptr;
  }
  // RGBA files (nearly all of ours) decode straight into RGBA32: no second copy.
  SDL_Surface* rgba = decoded;
  if (decoded->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(decoded)) {
    rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return nullptr;
  }
  // Pixels are compared and blended as they are: no colour-key or RLE surprises.
  SDL_SetColorKey(rgba, SDL_FALSE, 0);
  SDL_SetSurfaceRLE(rgba, 0);
  SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_BLEND);
  return std::shared_ptr<Picture>(new Picture(rgba, std::move(name)));
}

std::shared_ptr<Picture> Picture::FromPixels(int w, int h, std::vector<uint32_t> rgba, std::string name) {
  if (w <= 0 || h <= 0 || uint64_t(w) * uint64_t(h) != rgba.size() || uint32_t(w) > kMaxPictureSide ||
      uint32_t(h) > kMaxPictureSide) {
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y) {
    std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch), rgba.data() + size_t(y) * size_t(w),
                size_t(w) * sizeof(uint32_t));
  }
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  return std::shared_ptr<Picture>(new Picture(s, std::move(name)));
}

int Picture::Width() const { return surface_ ? surface_->w : 0; }
int Picture::Height() const { return surface_ ? surface_->h : 0; }

void Picture::Release() {
  if (!surface_) return;
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
  rendererCache.reset();
  ++version_;
}

void Picture::MarkPixelsChanged() { ++version_; }

}  // namespace eng
