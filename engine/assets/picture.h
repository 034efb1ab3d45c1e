#pragma once
// A picture that images show. Its pixels are kept once, premultiplied, in the
// form the rasterizer draws from (RasterSource). Pictures come from archives,
// single-picture resources, texts or captures; shared ownership keeps a shown
// picture alive after its archive closes, and Release() frees the pixels early
// when an archive is closed with unload-all.
//
// A deferred picture (layouts' pictures) knows its size from the PNG header
// and decodes its pixels the first time they are needed, usually when it is
// first drawn, so pictures a screen never shows are never decoded.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/pixel_buffer.h"
#include "engine/assets/raster_source.h"

namespace eng {

class Picture : public std::enable_shared_from_this<Picture> {
 public:
  // Decodes a complete PNG; null when the bytes are not one (bad structure, checksum,
  // truncated, oversized or undecodable), never a partly decoded picture.
  static std::shared_ptr<Picture> FromPngBytes(std::string_view bytes, std::string name);
  // Checks the PNG's structure and checksums now and decodes it when its pixels
  // are first needed; null when the check fails. Should the decoding fail later,
  // the picture is released (logged) and shows nothing.
  static std::shared_ptr<Picture> FromPngBytesDeferred(std::string bytes, std::string name);
  // Straight-alpha pixels in RGBA byte order, w * h of them; null when the sizes disagree.
  static std::shared_ptr<Picture> FromPixels(int w, int h, std::vector<uint32_t> rgba, std::string name);
  // Pixels already premultiplied (captures of the rasterizer's framebuffer).
  static std::shared_ptr<Picture> FromPremultiplied(int w, int h, std::vector<uint32_t> rgba, std::string name);

  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  const std::string& name() const { return name_; }
  int width() const { return width_; }    // 0 after Release()
  int height() const { return height_; }  // 0 after Release()
  bool valid() const { return width_ > 0; }
  // Whether the pixels are in memory (false while deferred and after Release()).
  bool isDecoded() const { return raster_ != nullptr; }
  // A deferred picture whose PNG has not been decoded yet.
  bool needsDecoding() const { return raster_ == nullptr && !png_.empty(); }
  // Decodes a deferred picture without reporting a failure, so that several
  // pictures can be decoded on several threads at once (each on one thread);
  // the next Raster() reports it.
  void DecodeQuietly() const;

  // The pixels, decoded first if deferred; null when released or undecodable.
  std::shared_ptr<const RasterSource> Raster() const;
  // Decodes a deferred picture now; false when it has no pixels.
  bool Decode() const { return Raster() != nullptr; }
  // The pixels with straight alpha (a copy); empty when there are none.
  PixelBuffer StraightPixels() const;
  // The premultiplied pixels to write into, every texel kept (decoded first if
  // deferred); call MarkPixelsChanged() afterwards. Null when there are none.
  RasterSource* MutablePixels();

  struct Border { int left = 0, bottom = 0, right = 0, top = 0; };  // nine-slice borders in pixels
  Border border;
  float pivotX = 0.5f, pivotY = 0.5f;

  // Frees the pixels (unload-all); the picture stays as an empty, invalid object.
  void Release();
  // Call after writing into the pixels so spans and cached textures are rebuilt.
  void MarkPixelsChanged();

  // Opaque slot the renderer uses to cache its texture; cleared by Release().
  mutable std::shared_ptr<void> rendererCache;
  uint64_t version() const { return version_; }  // bumps when pixels change or are released

 private:
  Picture(std::shared_ptr<RasterSource> raster, std::string name);

  mutable std::shared_ptr<RasterSource> raster_;
  mutable std::string png_;  // a deferred picture's PNG bytes, until decoded
  mutable bool failed_ = false;  // the decoding failed and was not reported yet
  std::string name_;
  mutable int width_ = 0, height_ = 0;  // from the PNG header while deferred
  mutable uint64_t version_ = 1;
};

}  // namespace eng
