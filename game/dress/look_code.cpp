/*
 * Turns a look into a short text code and back. Writing packs version, body, items and hair into
 * bytes, adds a checksum and spells the result in base-32 digits after a prefix. Reading undoes
 * these steps in reverse and checks as it goes. The look is handed over only when everything fits;
 * until then the reading carries the problem found.
 */
#include "game/dress/look_code.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <vector>

namespace orl {

namespace {

constexpr std::string_view kPrefix = "OL";
// I, L, O and U are left out. DigitValue reads the first three as 1, 1 and 0 but refuses U.
constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr uint8_t kHasHair = 1;

using Bytes = std::vector<uint8_t>;

// CRC-16/CCITT-FALSE: every error burst up to 16 bits (any one mistyped digit) is caught.
uint16_t Checksum(const Bytes& bytes) {
  uint16_t crc = 0xFFFF;
  for (uint8_t b : bytes) {
    crc ^= static_cast<uint16_t>(b << 8);
    for (int i = 0; i < 8; ++i) crc = static_cast<uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
  }
  return crc;
}

// Seven bits go into each byte, lowest first, and a set top bit says that more follow: 300 becomes
// AC 02.
void PutNumber(Bytes& out, uint32_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<uint8_t>(value));
}

// Items are written in ascending id order, each after the one before. Ids are
// category x 1000 + n, so the next item is mostly a category or a few further
// with a small n: one byte of (categories on, 3 bits; n, 5 bits). Any other id
// is kEscape and the step to it as a number.
constexpr uint32_t kCategory = 1000;
// As a compact byte this would mean 7 categories on with n = 31, so PutItem escapes that one pair
// too.
constexpr uint8_t kEscape = 0xFF;

// After 3004, item 5007 is 2 categories on with n = 7, which gives the byte 47 (hex). Item 5040
// has too large an n, so it becomes FF and the step 2036, written F4 0F.
void PutItem(Bytes& out, uint32_t previous, uint32_t id) {
  const uint32_t on = id / kCategory - previous / kCategory, n = id % kCategory;
  const uint32_t compact = on << 5 | n;
  if (id > previous && on < 8 && n < 32 && compact != kEscape) {
    out.push_back(static_cast<uint8_t>(compact));
  } else {
    out.push_back(kEscape);
    PutNumber(out, id - previous);
  }
}

class Reader;
bool ReadItem(Reader& in, uint32_t previous, uint32_t& id);

std::optional<int> HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Hair digits as three bytes, when they are six hexadecimal digits.
std::optional<Bytes> HairBytes(const std::optional<std::string>& digits) {
  // Any other text gives no bytes, and the code then carries no hair colour.
  if (!digits || digits->size() != 6) return std::nullopt;
  Bytes rgb;
  for (size_t i = 0; i < 6; i += 2) {
    const auto hi = HexValue((*digits)[i]), lo = HexValue((*digits)[i + 1]);
    if (!hi || !lo) return std::nullopt;
    rgb.push_back(static_cast<uint8_t>(*hi * 16 + *lo));
  }
  return rgb;
}

// The value of one base-32 digit, with the look-alike letters read as digits.
int DigitValue(char c) {
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  const size_t at = kDigits.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

class Reader {
 public:
  explicit Reader(const Bytes& bytes) : bytes_(bytes) {}
  // Five groups of seven bits are enough for 32 bits, so a number running past five bytes is
  // refused, as is one cut off by the end.
  bool Number(uint32_t& value) {
    value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      if (at_ >= bytes_.size()) return false;
      const uint8_t b = bytes_[at_++];
      value |= static_cast<uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  bool Byte(uint8_t& value) {
    if (at_ >= bytes_.size()) return false;
    value = bytes_[at_++];
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  const Bytes& bytes_;
  size_t at_ = 0;
};

bool ReadItem(Reader& in, uint32_t previous, uint32_t& id) {
  uint8_t b = 0;
  if (!in.Byte(b)) return false;
  if (b != kEscape) {
    // Reverses PutItem: after 3004, byte 47 (hex) gives category 3 + 2 and n = 7, so 5007.
    id = (previous / kCategory + (b >> 5)) * kCategory + (b & 31);
    return true;
  }
  uint32_t step = 0;
  if (!in.Number(step)) return false;
  id = previous + step;
  // A step too large for 32 bits wraps round to a smaller id, which is refused here.
  return id >= previous;
}

}  // namespace

std::string WriteLookCode(const DressLook& look) {
  Bytes bytes;
  // Stored first so that the checksum covers it, although the text spells it as a single symbol.
  bytes.push_back(static_cast<uint8_t>(kLookCodeVersion));
  PutNumber(bytes, static_cast<uint32_t>(look.body));
  PutNumber(bytes, static_cast<uint32_t>(look.items.size()));
  uint32_t previous = 0;
  // The ids must already be ascending and free of duplicates, since ReadLookCode refuses one that
  // is not above the id before it.
  for (int32_t id : look.items) {
    PutItem(bytes, previous, static_cast<uint32_t>(id));
    previous = static_cast<uint32_t>(id);
  }
  const std::optional<Bytes> hair = HairBytes(look.hairColor);
  bytes.push_back(hair ? kHasHair : 0);
  if (hair) bytes.insert(bytes.end(), hair->begin(), hair->end());
  const uint16_t crc = Checksum(bytes);
  bytes.push_back(static_cast<uint8_t>(crc >> 8));
  bytes.push_back(static_cast<uint8_t>(crc & 0xFF));

  // The version byte is written as the symbol after the prefix.
  std::string code(kPrefix);
  code += kDigits[static_cast<size_t>(kLookCodeVersion)];
  uint32_t buffer = 0;
  int bits = 0;
  // Bits already spelled stay in the buffer and drop off its top; the mask picks out the five
  // wanted. Seven bytes, 56 bits, give eleven digits with one bit left over, which the line after
  // the loop pads with four zeros into a twelfth.
  for (size_t i = 1; i < bytes.size(); ++i) {
    buffer = (buffer << 8) | bytes[i];
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      code += kDigits[(buffer >> bits) & 31];
    }
  }
  if (bits > 0) code += kDigits[(buffer << (5 - bits)) & 31];
  return code;
}

LookCodeReading ReadLookCode(std::string_view text) {
  LookCodeReading reading;
  std::string symbols;
  // Spaces, line breaks and hyphens are dropped, so a code may be split into groups.
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c)) && c != '-') symbols += c;
  reading.problem = LookCodeProblem::NotACode;
  if (symbols.size() < kPrefix.size() + 1) return reading;
  for (size_t i = 0; i < kPrefix.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(symbols[i])) != kPrefix[i]) return reading;
  // The prefix matched, so from here an early return reports Damaged.
  reading.problem = LookCodeProblem::Damaged;
  const int version = DigitValue(symbols[kPrefix.size()]);
  if (version < 1) return reading;
  // Decided before the checksum, so a later version is named as such without its contents being
  // read.
  if (version > kLookCodeVersion) {
    reading.problem = LookCodeProblem::Newer;
    return reading;
  }

  // The version goes back in as a full byte, because the checksum was taken over it.
  Bytes bytes{static_cast<uint8_t>(version)};
  uint32_t buffer = 0;
  int bits = 0;
  for (size_t i = kPrefix.size() + 1; i < symbols.size(); ++i) {
    const int value = DigitValue(symbols[i]);
    if (value < 0) return reading;
    buffer = (buffer << 5) | static_cast<uint32_t>(value);
    bits += 5;
    // One digit adds five bits to at most seven waiting, so it completes no more than one byte.
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<uint8_t>(buffer >> bits));
    }
  }
  // What is left must be the zero padding of the last digit.
  if (bits >= 5 || (buffer & ((1u << bits) - 1)) != 0 || bytes.size() < 3) return reading;
  // The size check above leaves at least the version and two checksum bytes, so both indexes
  // exist.
  const uint16_t stored = static_cast<uint16_t>(bytes[bytes.size() - 2] << 8 | bytes[bytes.size() - 1]);
  bytes.resize(bytes.size() - 2);
  if (Checksum(bytes) != stored) return reading;

  Reader in(bytes);
  uint8_t skip = 0, flags = 0;
  uint32_t body = 0, count = 0;
  // An item takes at least one byte, so a count above the number of bytes cannot be true.
  if (!in.Byte(skip) || !in.Number(body) || !in.Number(count) || count > bytes.size()) return reading;
  DressLook look;
  look.body = static_cast<int32_t>(body);
  uint32_t previous = 0;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t id = 0;
    // Only the first id may equal the starting 0; each later one must be larger than the last.
    if (!ReadItem(in, previous, id) || (i > 0 && id <= previous)) return reading;
    previous = id;
    look.items.push_back(static_cast<int32_t>(id));
  }
  if (!in.Byte(flags) || flags > kHasHair) return reading;
  if (flags & kHasHair) {
    char digits[7];
    uint8_t rgb[3];
    for (uint8_t& channel : rgb)
      if (!in.Byte(channel)) return reading;
    // Hair comes back in capitals whatever case was written: a0b1c2 returns as A0B1C2.
    std::snprintf(digits, sizeof digits, "%02X%02X%02X", rgb[0], rgb[1], rgb[2]);
    look.hairColor = std::string(digits, 6);
  }
  // Bytes left over after the hair mean the contents do not match their own counts.
  if (!in.AtEnd()) return reading;
  reading.problem = LookCodeProblem::None;
  reading.look = std::move(look);
  return reading;
}

}  // namespace orl
