/*
 * Parses HTML colour strings into float colours and provides the trigonometric part of the 2D
 * affine matrix. TRS builds a matrix from translation, rotation and scale; RotationDegrees and
 * ScaleFactors read the latter two back from the linear part. Angles are degrees outside and
 * radians inside.
 */
#include "engine/scene/math.h"

#include <numbers>

namespace eng {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  Color color;
};
constexpr NamedColor kNamed[] = {
    {"red", {1, 0, 0, 1}},   {"cyan", {0, 1, 1, 1}},       {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 0.627f, 1}}, {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"purple", {0.502f, 0, 0.502f, 1}}, {"yellow", {1, 1, 0, 1}}, {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}}, {"white", {1, 1, 1, 1}},   {"silver", {0.753f, 0.753f, 0.753f, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}}, {"black", {0, 0, 0, 1}}, {"orange", {1, 0.647f, 0, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}}, {"maroon", {0.502f, 0, 0, 1}}, {"green", {0, 0.502f, 0, 1}},
    {"olive", {0.502f, 0.502f, 0, 1}}, {"navy", {0, 0, 0.502f, 1}}, {"teal", {0, 0.502f, 0.502f, 1}},
    {"aqua", {0, 1, 1, 1}},  {"magenta", {1, 0, 1, 1}},
};

}  // namespace

// Without a leading '#', the text must match a table name in full, ignoring ASCII case. With one,
// all digits are checked before any is converted, so the lambdas below never see HexDigit's -1.
std::optional<Color> Color::FromHtml(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    for (const auto& n : kNamed) {
      if (n.name.size() != text.size()) continue;
      bool same = true;
      for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != n.name[i]) same = false;
      }
      if (same) return n.color;
    }
    return std::nullopt;
  }
  std::string_view hex = text.substr(1);
  for (char c : hex)
    if (HexDigit(c) < 0) return std::nullopt;
  auto byte = [&](size_t i) { return (HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
  // Multiplying by 17 doubles the digit as in the long form: 8 becomes 8 * 17 = 136 = 0x88, and F
  // becomes 255, so full intensity is exactly 1.
  auto nibble = [&](size_t i) { return HexDigit(hex[i]) * 17 / 255.0f; };
  switch (hex.size()) {
    case 3: return Color{nibble(0), nibble(1), nibble(2), 1};
    case 4: return Color{nibble(0), nibble(1), nibble(2), nibble(3)};
    case 6: return Color{byte(0), byte(2), byte(4), 1};
    case 8: return Color{byte(0), byte(2), byte(4), byte(6)};
    default: return std::nullopt;
  }
}

Affine Affine::TRS(Vec2 t, float degrees, Vec2 s) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine Affine::Inverse() const {
  const float det = Determinant();
  // A zero scale has no inverse; the all-zero matrix returned instead sends every point to the
  // origin and avoids dividing by zero.
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  const float id = 1.0f / det;
  Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
  // The translation uses the already inverted linear part, so r.a to r.d must be set first.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

float Affine::RotationDegrees() const {
  return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>;
}

Vec2 Affine::ScaleFactors() const {
  const float sx = std::sqrt(a * a + b * b);
  // A mirror shows up as a negative y factor, since sx is a length. Scale (2, -3) has determinant
  // -6, giving sx = 2 and sy = -3; (-2, 3) also gives (2, -3), with the rotation reading 180
  // degrees off.
  const float sy = sx == 0 ? std::sqrt(c * c + d * d) : Determinant() / sx;
  return {sx, sy};
}

}  // namespace eng
