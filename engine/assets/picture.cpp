#include "engine/assets/picture.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/assets/png_check.h"
#include "engine/scene/log.h"

namespace eng {
namespace {

struct MemoryReader {
  const unsigned char* data;
  size_t size;
  size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t n) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (n > reader->size - reader->pos) png_error(png, "read past the end of the data");
  std::memcpy(out, reader->data + reader->pos, n);
  reader->pos += n;
}

[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// Decodes checked PNG bytes as 8-bit RGBA straight into `rows` (header.height rows of
// header.width * 4 bytes). Whatever the file's colour type, the result is the one the
// game always showed: 16-bit channels keep their high byte, palettes and grey expand
// to RGB, transparency entries become alpha, opaque types get alpha 255, no gamma.
// False on any decode error (a bad zlib stream, too little image data).
// `opaque` tells whether the file can hold no transparency at all.
//
// png_error jumps back here, so nothing with a destructor lives in this function.
// CheckPng has verified every chunk's CRC, which the zlib checksum would only repeat:
// both are skipped.
bool DecodePngRgba(std::string_view bytes, const PngHeader& header, unsigned char** rows, bool* opaque) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  MemoryReader reader{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_read_info(png, info);

  png_uint_32 width = 0, height = 0;
  int depth = 0, colorType = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colorType, &interlace, nullptr, nullptr);
  if (width != header.width || height != header.height) png_error(png, "header changed");
  if (depth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (hasTransparency) png_set_tRNS_to_alpha(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  *opaque = !(colorType & PNG_COLOR_MASK_ALPHA) && !hasTransparency;
  if (*opaque) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_bit_depth(png, info) != 8 || png_get_channels(png, info) != 4 ||
      png_get_rowbytes(png, info) != size_t(width) * 4) {
    png_error(png, "unexpected pixel layout");
  }
  png_read_image(png, rows);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// Decodes checked PNG bytes into premultiplied pixels; null on any decode error.
std::shared_ptr<RasterSource> DecodePng(std::string_view bytes, const PngHeader& header) {
  const int w = int(header.width), h = int(header.height);
  auto raster = std::make_shared<RasterSource>();
  raster->width = raster->keptWidth = w;
  raster->height = raster->keptHeight = h;
  raster->pixels.assign(size_t(w) * size_t(h), 0u);
  std::vector<unsigned char*> rows(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) rows[size_t(y)] = reinterpret_cast<unsigned char*>(raster->KeptRow(y));
  bool opaque = false;
  if (!DecodePngRgba(bytes, header, rows.data(), &opaque)) return nullptr;
  if (opaque) {
    raster->MarkOpaque();  // nothing to premultiply, nothing to trim
  } else {
    raster->PremultiplyInPlace();
    raster->Trim();  // doll layers are mostly empty canvas around the figure
  }
  return raster;
}

}  // namespace

Picture::Picture(std::shared_ptr<RasterSource> raster, std::string name)
    : raster_(std::move(raster)), name_(std::move(name)) {
  if (raster_) {
    width_ = raster_->width;
    height_ = raster_->height;
  }
}

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::FromPngBytes(std::string_view bytes, std::string name) {
  PngHeader header;
  if (bytes.size() > size_t(INT32_MAX) || !CheckPng(bytes, &header)) return nullptr;
  auto raster = DecodePng(bytes, header);
  if (!raster) return nullptr;
  return std::shared_ptr<Picture>(new Picture(std::move(raster), std::move(name)));
}

std::shared_ptr<Picture> Picture::FromPngBytesDeferred(std::string bytes, std::string name) {
  PngHeader header;
  if (bytes.size() > size_t(INT32_MAX) || !CheckPng(bytes, &header)) return nullptr;
  std::shared_ptr<Picture> picture(new Picture(nullptr, std::move(name)));
  picture->width_ = int(header.width);
  picture->height_ = int(header.height);
  picture->png_ = std::move(bytes);
  return picture;
}

std::shared_ptr<Picture> Picture::FromPixels(int w, int h, std::vector<uint32_t> rgba, std::string name) {
  if (uint32_t(w) > kMaxPictureSide || uint32_t(h) > kMaxPictureSide) return nullptr;
  auto raster = RasterSource::FromStraight(w, h, std::move(rgba));
  if (!raster) return nullptr;
  return std::shared_ptr<Picture>(new Picture(std::move(raster), std::move(name)));
}

std::shared_ptr<Picture> Picture::FromPremultiplied(int w, int h, std::vector<uint32_t> rgba, std::string name) {
  if (uint32_t(w) > kMaxPictureSide || uint32_t(h) > kMaxPictureSide) return nullptr;
  auto raster = RasterSource::FromPremultiplied(w, h, std::move(rgba));
  if (!raster) return nullptr;
  return std::shared_ptr<Picture>(new Picture(std::move(raster), std::move(name)));
}

void Picture::DecodeQuietly() const {
  if (!needsDecoding()) return;
  PngHeader header;
  header.width = uint32_t(width_);
  header.height = uint32_t(height_);
  raster_ = DecodePng(png_, header);
  png_.clear();
  png_.shrink_to_fit();
  if (!raster_) {
    width_ = height_ = 0;
    ++version_;
    failed_ = true;
  }
}

std::shared_ptr<const RasterSource> Picture::Raster() const {
  DecodeQuietly();
  if (failed_) {
    failed_ = false;
    LogError("picture " + name_ + ": the PNG does not decode");
    rendererCache.reset();
  }
  return raster_;
}

PixelBuffer Picture::StraightPixels() const {
  PixelBuffer out;
  if (!Raster()) return out;
  out.width = raster_->width;
  out.height = raster_->height;
  out.pixels = raster_->StraightPixels();
  return out;
}

RasterSource* Picture::MutablePixels() {
  Raster();
  if (raster_) raster_->Untrim();
  return raster_.get();
}

void Picture::Release() {
  if (!valid()) return;
  raster_.reset();
  png_.clear();
  png_.shrink_to_fit();
  width_ = height_ = 0;
  rendererCache.reset();
  ++version_;
}

void Picture::MarkPixelsChanged() {
  if (raster_) raster_->FindSpans();
  ++version_;
}

}  // namespace eng
