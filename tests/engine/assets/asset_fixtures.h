#pragma once
// Small fixtures for the asset tests: a PNG encoder independent of the code under
// test (stored deflate blocks, so faults can be placed exactly), zip writing through
// libzip, and a scratch directory.
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/assets/pixel_ops.h"
#include "engine/assets/png_check.h"

namespace eng::test {

struct Rgba {
  uint8_t r, g, b, a;
};

inline void PutBe32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xFF));
}

inline void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBe32(out, uint32_t(data.size()));
  std::string body(type);
  body += data;
  out += body;
  PutBe32(out, Crc32(body));
}

struct PngChunk {
  std::string type, data;
};

// Wraps raw image data (scanlines with their filter bytes; for an interlaced file the
// seven passes one after the other) in a zlib stream of stored blocks and a PNG with
// the given header fields; `before` chunks (PLTE, tRNS) go ahead of the image data.
inline std::string EncodeRawPng(int w, int h, int bitDepth, int colorType, int interlace, const std::string& raw,
                                const std::vector<PngChunk>& before = {}) {
  std::string z = {char(0x78), char(0x01)};
  size_t pos = 0;
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    const bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(char(n & 0xFF));
    z.push_back(char(n >> 8));
    z.push_back(char(~n & 0xFF));
    z.push_back(char((~n >> 8) & 0xFF));
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  for (char c : raw) {
    a = (a + uint8_t(c)) % 65521;
    b = (b + a) % 65521;
  }
  PutBe32(z, (b << 16) | a);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  PutBe32(ihdr, uint32_t(w));
  PutBe32(ihdr, uint32_t(h));
  ihdr += {char(bitDepth), char(colorType), char(0), char(0), char(interlace)};
  PutChunk(png, "IHDR", ihdr);
  for (const auto& chunk : before) PutChunk(png, chunk.type, chunk.data);
  PutChunk(png, "IDAT", z);
  PutChunk(png, "IEND", "");
  return png;
}

// Encodes w x h RGBA pixels (row-major, top row first) as a PNG with 8-bit RGBA.
// dropImageBytes removes that many bytes from the end of the raw image data while
// keeping every checksum right: a well-formed file whose picture is incomplete.
inline std::string EncodePng(int w, int h, const std::vector<Rgba>& px, size_t dropImageBytes = 0) {
  std::string raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back('\0');  // filter: none
    for (int x = 0; x < w; ++x) {
      const Rgba& p = px[size_t(y) * size_t(w) + size_t(x)];
      raw += {char(p.r), char(p.g), char(p.b), char(p.a)};
    }
  }
  raw.resize(raw.size() - std::min(dropImageBytes, raw.size()));
  return EncodeRawPng(w, h, 8, 6, 0, raw);
}

// A picture with distinct channels everywhere, so any byte-order or row mix-up shows.
inline std::vector<Rgba> PatternPixels(int w, int h) {
  std::vector<Rgba> px;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      px.push_back({uint8_t(x * 37 + 1), uint8_t(y * 53 + 2), uint8_t((x + y) * 11 + 3), uint8_t(255 - x * 7 - y)});
    }
  }
  return px;
}

inline bool operator==(const Rgba& l, const Rgba& r) {
  return l.r == r.r && l.g == r.g && l.b == r.b && l.a == r.a;
}

// Pixel (x, y) as the picture keeps it: premultiplied.
inline Rgba PixelAt(const Picture& p, int x, int y) {
  const uint32_t texel = p.Raster()->Texel(x, y);
  const auto* px = reinterpret_cast<const uint8_t*>(&texel);
  return {px[0], px[1], px[2], px[3]};
}

// Straight-alpha pixels as a picture keeps them, premultiplied.
inline std::vector<Rgba> Premultiplied(std::vector<Rgba> px) {
  for (Rgba& c : px) {
    uint32_t v;
    std::memcpy(&v, &c, 4);
    v = raster::Premultiply(v);
    std::memcpy(&c, &v, 4);
  }
  return px;
}

// Every pixel of the picture, row-major, top row first.
inline std::vector<Rgba> PixelsOf(const Picture& p) {
  std::vector<Rgba> out;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) out.push_back(PixelAt(p, x, y));
  }
  return out;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view data) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(data.data(), std::streamsize(data.size()));
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes a zip of (name, bytes) entries; compress picks deflate over store.
inline bool WriteZip(const std::filesystem::path& file, const std::vector<std::pair<std::string, std::string>>& entries,
                     bool compress = false) {
  std::filesystem::create_directories(file.parent_path());
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) return false;
  for (const auto& [name, data] : entries) {
    zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
    const zip_int64_t idx = src ? zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (idx < 0) {
      if (src) zip_source_free(src);
      zip_discard(z);
      return false;
    }
    zip_set_file_compression(z, zip_uint64_t(idx), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  }
  return zip_close(z) == 0;
}

// A fresh directory under the system temp folder, removed at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("orlaine-assets-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& p) const { return path_ / p; }

 private:
  std::filesystem::path path_;
};

}  // namespace eng::test
