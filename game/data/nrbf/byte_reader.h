#pragma once
// A cursor over untrusted bytes: every read checks the bounds first and fails
// (returns false, leaving the output untouched) instead of reading past the end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orl::nrbf {

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  // The reader only views the bytes: a temporary string would be gone before the reads.
  explicit ByteReader(std::string&&) = delete;

  std::size_t Remaining() const { return bytes_.size() - pos_; }
  std::size_t Position() const { return pos_; }

  bool ReadU8(std::uint8_t& out);
  bool ReadI32(std::int32_t& out);  // little-endian
  bool ReadU64(std::uint64_t& out);  // little-endian
  // `count` raw bytes as a view into the input.
  bool ReadBytes(std::size_t count, std::string_view& out);
  // A LengthPrefixedString: 7-bit encoded length (at most 5 bytes), then UTF-8 bytes.
  // Lengths above `max_length` fail.
  bool ReadString(std::string& out, std::size_t max_length);

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace orl::nrbf
