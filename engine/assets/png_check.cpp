/*
 * Accepts or rejects PNG bytes by walking their chunks from the signature to IEND, without
 * inflating any image data. Each chunk's length is checked against the bytes left before its
 * contents are touched, then its CRC is compared using a table-driven routine whose tables are
 * built at compile time.
 */
#include "engine/assets/png_check.h"

#include <array>

namespace eng {
namespace {

// Slicing-by-8: eight tables let the loop fold eight bytes per step; table 0 is the
// classic byte-at-a-time table.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;
constexpr CrcTables MakeCrcTables() {
  CrcTables t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][n] = c;
  }
  // t[k][n] is the effect of byte n once k zero bytes have followed it, built from the table
  // before.
  for (uint32_t n = 0; n < 256; ++n)
    for (size_t k = 1; k < 8; ++k) t[k][n] = t[0][t[k - 1][n] & 0xFFu] ^ (t[k - 1][n] >> 8);
  return t;
}
constexpr CrcTables kCrc = MakeCrcTables();

uint32_t Le32(const unsigned char* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint32_t ReadBe32(std::string_view b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
         (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};

}  // namespace

// Passing an earlier result as `crc` continues it, since the two inversions cancel: Crc32("b",
// Crc32("a")) equals Crc32("ab").
uint32_t Crc32(std::string_view bytes, uint32_t crc) {
  crc = ~crc;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  for (; n >= 8; n -= 8, p += 8) {
    const uint32_t lo = Le32(p) ^ crc;
    const uint32_t hi = Le32(p + 4);
    // The first of the eight bytes has seven after it and so uses table 7; the last uses table 0.
    crc = kCrc[7][lo & 0xFFu] ^ kCrc[6][(lo >> 8) & 0xFFu] ^ kCrc[5][(lo >> 16) & 0xFFu] ^ kCrc[4][lo >> 24] ^
          kCrc[3][hi & 0xFFu] ^ kCrc[2][(hi >> 8) & 0xFFu] ^ kCrc[1][(hi >> 16) & 0xFFu] ^ kCrc[0][hi >> 24];
  }
  for (; n > 0; --n, ++p) crc = kCrc[0][(crc ^ *p) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

bool CheckPng(std::string_view bytes, PngHeader* header) {
  if (bytes.size() < kSignature.size() || bytes.substr(0, kSignature.size()) != kSignature) return false;
  size_t pos = kSignature.size();
  bool first = true;
  bool sawData = false;
  PngHeader h;
  while (pos < bytes.size()) {
    // Length, type and CRC take 12 bytes even in an empty chunk. This test also keeps the
    // subtraction below from wrapping.
    if (bytes.size() - pos < 12) return false;
    const uint32_t length = ReadBe32(bytes, pos);
    if (length > 0x7FFFFFFFu || length > bytes.size() - pos - 12) return false;
    const std::string_view typeAndData = bytes.substr(pos + 4, 4 + size_t(length));
    const std::string_view type = typeAndData.substr(0, 4);
    // The CRC covers the type and data but not the length field.
    if (Crc32(typeAndData) != ReadBe32(bytes, pos + 8 + length)) return false;
    if (first) {
      if (type != "IHDR" || length != 13) return false;
      h.width = ReadBe32(bytes, pos + 8);
      h.height = ReadBe32(bytes, pos + 12);
      // 8192 x 8192 just reaches the pixel limit and passes; 16384 x 16384 passes per side but
      // fails on the total.
      if (h.width == 0 || h.height == 0 || h.width > kMaxPictureSide || h.height > kMaxPictureSide ||
          uint64_t(h.width) * h.height > kMaxPicturePixels) {
        return false;
      }
      first = false;
    } else if (type == "IDAT") {
      sawData = true;
    }
    pos += 12 + size_t(length);
    if (type == "IEND") {
      // Bytes after IEND fail the check, and the caller's header is written only on success.
      if (pos != bytes.size() || !sawData) return false;
      if (header) *header = h;
      return true;
    }
  }
  return false;
}

}  // namespace eng
