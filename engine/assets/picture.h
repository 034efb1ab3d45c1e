#pragma once
// A decoded picture (RGBA32, straight alpha) that images show. Pictures come from
// archives, single-picture resources or captures; shared ownership keeps a shown
// picture alive after its archive closes, and Release() frees the pixels early when
// an archive is closed with unload-all.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/pixel_buffer.h"

namespace eng {

class Picture {
 public:
  // Decodes a complete PNG; null when the bytes are not one (bad structure, checksum,
  // truncated, oversized or undecodable), never a partly decoded picture.
  static std::shared_ptr<Picture> FromPngBytes(std::string_view bytes, std::string name);
  // Pixels in RGBA byte order (as PixelBuffer holds them), w * h of them; null when the sizes disagree.
  static std::shared_ptr<Picture> FromPixels(int w, int h, std::vector<uint32_t> rgba, std::string name);

  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  const std::string& name() const { return name_; }
  int width() const { return pixels_.width; }    // 0 after Release()
  int height() const { return pixels_.height; }  // 0 after Release()
  bool valid() const { return !pixels_.empty(); }
  const PixelBuffer& pixels() const { return pixels_; }  // empty after Release()
  // The same pixels to write into; call MarkPixelsChanged() afterwards.
  PixelBuffer& mutablePixels() { return pixels_; }

  struct Border { int left = 0, bottom = 0, right = 0, top = 0; };  // nine-slice borders in pixels
  Border border;
  float pivotX = 0.5f, pivotY = 0.5f;

  // Frees the pixels (unload-all); the picture stays as an empty, invalid object.
  void Release();
  // Call after writing into the pixels so cached textures are rebuilt.
  void MarkPixelsChanged();

  // Opaque slot the renderer uses to cache its texture; cleared by Release().
  mutable std::shared_ptr<void> rendererCache;
  uint64_t version() const { return version_; }  // bumps when pixels change or are released

 private:
  Picture(PixelBuffer pixels, std::string name);

  PixelBuffer pixels_;
  std::string name_;
  uint64_t version_ = 1;
};

}  // namespace eng
