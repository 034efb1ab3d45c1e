/*
 * Turns a picture's straight-alpha pixels into PNG bytes held in memory. EncodePng owns the pixel
 * buffer, the row pointers into it and the output string; WritePng runs libpng over them, and
 * libpng passes its output to AppendToString piece by piece. A libpng error jumps back into
 * WritePng, which frees its structs and returns false, and EncodePng then logs and returns
 * nothing.
 */
#include "engine/render/png_encoder.h"

#include <png.h>

#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/scene/log.h"

namespace eng {
namespace {

void AppendToString(png_structp png, png_bytep data, size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}
void NoFlush(png_structp) {}
// libpng requires that an error handler never returns, hence the jump.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// Writes the rows (r, g, b, a bytes per pixel) into `out`; `rgb` leaves the
// alpha bytes out. png_error jumps back here, so nothing with a destructor
// lives in this function.
bool WritePng(const std::vector<png_bytep>& rows, int width, int height, bool rgb, std::string* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Zero on the direct call; nonzero when an error in a later libpng call lands here, with `out`
  // perhaps partly written.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, AppendToString, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Has to follow png_write_info, which resets the channel count of the incoming rows.
  if (rgb) png_set_filler(png, 0, PNG_FILLER_AFTER);  // the rows carry a fourth byte to skip
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::optional<std::string> EncodePng(const Picture& picture, PngChannels channels) {
  if (!picture.valid()) return std::nullopt;
  const PixelBuffer straight = picture.StraightPixels();
  if (straight.empty()) {
    LogError("png: cannot encode " + picture.name() + ": no pixels");
    return std::nullopt;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(straight.height));
  // The rows point into `straight`, which must outlive the write; the casts only satisfy libpng's
  // non-const signature.
  for (int y = 0; y < straight.height; ++y)
    rows[static_cast<size_t>(y)] = reinterpret_cast<png_bytep>(const_cast<uint32_t*>(straight.Row(y)));
  std::string bytes;
  if (!WritePng(rows, straight.width, straight.height, channels == PngChannels::Rgb, &bytes) || bytes.empty()) {
    LogError("png: cannot encode " + picture.name());
    return std::nullopt;
  }
  return bytes;
}

}  // namespace eng
