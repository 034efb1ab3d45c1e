#pragma once
// Helpers to spell NRBF bytes by hand in tests.
#include <cstdint>
#include <string>
#include <string_view>

namespace orl::nrbf::testing {

// "05 01000000" -> the bytes; spaces are ignored.
inline std::string Hex(std::string_view hex) {
  std::string out;
  int nibbles = 0;
  unsigned value = 0;
  for (char c : hex) {
    unsigned d;
    if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
    else continue;
    value = value * 16 + d;
    if (++nibbles == 2) {
      out.push_back(static_cast<char>(value));
      nibbles = 0;
      value = 0;
    }
  }
  return out;
}

inline std::string I32(std::int32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i)));
  }
  return out;
}

// A length-prefixed string of fewer than 128 bytes.
inline std::string Str(std::string_view s) {
  return std::string(1, static_cast<char>(s.size())) + std::string(s);
}

inline constexpr std::string_view kHeader = "00 01000000 FFFFFFFF 01000000 00000000";

}  // namespace orl::nrbf::testing
