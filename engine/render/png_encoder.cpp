#include "engine/render/png_encoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/picture.h"
#include "engine/assets/sdl_pixels.h"
#include "engine/scene/log.h"

namespace eng {
namespace {

// An SDL_RWops that appends everything written to a string.
Sint64 SizeOf(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }
Sint64 Seek(SDL_RWops*, Sint64, int) { return -1; }
size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
  out->append(static_cast<const char*>(data), size * count);
  return count;
}
int Close(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

SDL_RWops* StringWriter(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->size = SizeOf;
  rw->seek = Seek;
  rw->read = Read;
  rw->write = Write;
  rw->close = Close;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  return rw;
}

}  // namespace

std::optional<std::string> EncodePng(const Picture& picture, PngChannels channels) {
  if (!picture.valid()) return std::nullopt;
  const PixelBuffer straight = picture.StraightPixels();
  SurfacePtr source = SurfaceOver(straight);
  if (source && channels == PngChannels::Rgb) {
    source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!source) {
      LogError("png: cannot convert " + picture.name() + " to RGB: " + SDL_GetError());
      return std::nullopt;
    }
  }
  std::string bytes;
  SDL_RWops* rw = source ? StringWriter(bytes) : nullptr;
  const int rc = rw ? IMG_SavePNG_RW(source.get(), rw, 1) : -1;
  if (rc != 0 || bytes.empty()) {
    LogError("png: cannot encode " + picture.name() + ": " + SDL_GetError());
    return std::nullopt;
  }
  return bytes;
}

}  // namespace eng
