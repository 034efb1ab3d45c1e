/*
 * Assembles little-endian integers, raw byte runs and length-prefixed strings by moving one shared
 * position through the input. Multi-byte values are built with shifts, so the result does not
 * depend on the host's byte order.
 */
#include "game/data/nrbf/byte_reader.h"

namespace orl::nrbf {

bool ByteReader::ReadU8(std::uint8_t& out) {
  if (Remaining() < 1) return false;
  out = static_cast<std::uint8_t>(bytes_[pos_++]);
  return true;
}

bool ByteReader::ReadI32(std::int32_t& out) {
  if (Remaining() < 4) return false;
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[pos_ + i])) << (8 * i);
  }
  pos_ += 4;
  out = static_cast<std::int32_t>(v);
  return true;
}

bool ByteReader::ReadU64(std::uint64_t& out) {
  if (Remaining() < 8) return false;
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) {
    v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[pos_ + i])) << (8 * i);
  }
  pos_ += 8;
  out = v;
  return true;
}

// The view points into the reader's input, so a caller that keeps the bytes longer must copy them.
bool ByteReader::ReadBytes(std::size_t count, std::string_view& out) {
  if (Remaining() < count) return false;
  out = bytes_.substr(pos_, count);
  pos_ += count;
  return true;
}

// Length groups of 7 bits come lowest first, and a set high bit announces another: bytes AC 02
// give 0x2C + (2 << 7) = 300. Failures rewind to `start` because ReadU8 has already consumed
// prefix bytes.
bool ByteReader::ReadString(std::string& out, std::size_t max_length) {
  const std::size_t start = pos_;
  std::uint32_t length = 0;
  for (int i = 0;; ++i) {
    std::uint8_t b = 0;
    if (i == 5 || !ReadU8(b)) {
      pos_ = start;
      return false;
    }
    // The fifth byte carries the top 3 bits of a 31-bit length only.
    if (i == 4 && b > 0x07) {
      pos_ = start;
      return false;
    }
    length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) break;
  }
  std::string_view text;
  if (length > max_length || !ReadBytes(length, text)) {
    pos_ = start;
    return false;
  }
  out.assign(text);
  return true;
}

}  // namespace orl::nrbf
