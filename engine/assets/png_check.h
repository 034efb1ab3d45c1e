#pragma once
// Structural check of PNG bytes before decoding: signature, IHDR first with sane
// dimensions, every chunk inside the data with a matching CRC, IEND last. A file that
// passes is complete; the decoder then only has to agree on the pixel data.
#include <cstdint>
#include <string_view>

namespace eng {

struct PngHeader {
  uint32_t width = 0;
  uint32_t height = 0;
};

// Largest picture accepted, per side and in total pixels (guards against huge
// allocations from a hostile header).
inline constexpr uint32_t kMaxPictureSide = 16384;
inline constexpr uint64_t kMaxPicturePixels = 64ull * 1024 * 1024;

// True when bytes are one complete, well-formed PNG; fills header when given.
bool CheckPng(std::string_view bytes, PngHeader* header = nullptr);

// CRC-32 (ISO-HDLC, as PNG and zip use it).
uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

}  // namespace eng
