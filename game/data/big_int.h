#pragma once
// An integer of any size kept as decimal digits, for preference values that
// may outgrow 64 bits. Only what the preference store needs: parsing,
// printing and comparing.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orl {

class BigInt {
 public:
  BigInt() = default;  // zero
  BigInt(std::int64_t value);  // NOLINT: implicit on purpose, BigInt x = 5

  // Decimal digits with an optional leading sign, surrounded by optional blanks
  // ("  -042 "); none for anything else, including an empty text.
  static std::optional<BigInt> Parse(std::string_view text);

  // Canonical decimal form: no leading zeros, "-" only for negatives, "0" for zero.
  std::string ToString() const;
  bool IsNegative() const { return negative_; }

  bool operator==(const BigInt&) const = default;
  std::strong_ordering operator<=>(const BigInt& other) const;

 private:
  bool negative_ = false;
  std::string digits_ = "0";  // magnitude, most significant first
};

}  // namespace orl
