#include "engine/assets/png_check.h"

#include <array>

namespace eng {
namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}
constexpr auto kCrcTable = MakeCrcTable();

uint32_t ReadBe32(std::string_view b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
         (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};

}  // namespace

uint32_t Crc32(std::string_view bytes, uint32_t crc) {
  crc = ~crc;
  for (char ch : bytes) crc = kCrcTable[(crc ^ uint8_t(ch)) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

bool CheckPng(std::string_view bytes, PngHeader* header) {
  if (bytes.size() < kSignature.size() || bytes.substr(0, kSignature.size()) != kSignature) return false;
  size_t pos = kSignature.size();
  bool first = true;
  bool sawData = false;
  PngHeader h;
  while (pos < bytes.size()) {
    if (bytes.size() - pos < 12) return false;
    const uint32_t length = ReadBe32(bytes, pos);
    if (length > 0x7FFFFFFFu || length > bytes.size() - pos - 12) return false;
    const std::string_view typeAndData = bytes.substr(pos + 4, 4 + size_t(length));
    const std::string_view type = typeAndData.substr(0, 4);
    if (Crc32(typeAndData) != ReadBe32(bytes, pos + 8 + length)) return false;
    if (first) {
      if (type != "IHDR" || length != 13) return false;
      h.width = ReadBe32(bytes, pos + 8);
      h.height = ReadBe32(bytes, pos + 12);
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
      if (pos != bytes.size() || !sawData) return false;
      if (header) *header = h;
      return true;
    }
  }
  return false;
}

}  // namespace eng
