/*
 * Keeps an integer as a sign flag and a digit string with no leading zeros, where zero is "0"
 * without a minus. The constructor and Parse both produce that form, and comparison relies on it.
 */
#include "game/data/big_int.h"

namespace orl {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

BigInt::BigInt(std::int64_t value) {
  negative_ = value < 0;
  // Work on the unsigned magnitude so that INT64_MIN is representable.
  std::uint64_t magnitude = negative_ ? 0 - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
  digits_ = std::to_string(magnitude);
}

std::optional<BigInt> BigInt::Parse(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  BigInt result;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    // Just one sign is taken, so "--5" fails the digit check and a lone "-" fails the empty check.
    result.negative_ = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::size_t first = text.find_first_not_of('0');
  // For "-042" the first nonzero digit is at index 1, leaving "42". "-000" has none and becomes
  // "0", whose sign is then dropped so that it equals plain zero.
  result.digits_ = first == std::string_view::npos ? "0" : std::string(text.substr(first));
  if (result.digits_ == "0") result.negative_ = false;
  return result;
}

std::string BigInt::ToString() const { return negative_ ? "-" + digits_ : digits_; }

std::strong_ordering BigInt::operator<=>(const BigInt& other) const {
  if (negative_ != other.negative_) {
    return negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  // Without leading zeros, more digits mean a larger magnitude: "99" is below "100" by length
  // alone.
  std::strong_ordering magnitude = digits_.size() != other.digits_.size()
                                       ? digits_.size() <=> other.digits_.size()
                                       : digits_.compare(other.digits_) <=> 0;
  // Among negatives the larger magnitude is the smaller number.
  return negative_ ? 0 <=> magnitude : magnitude;
}

}  // namespace orl
