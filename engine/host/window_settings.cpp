/*
 * Reads and writes the window's size and full-screen flag as key=value text. Load makes one
 * bounded read and hands the text to Parse, which starts from the defaults and replaces only what
 * is valid. Save sends the output of Format to the atomic writer.
 */
#include "engine/host/window_settings.h"

#include <charconv>
#include <fstream>
#include <optional>

#include "engine/host/atomic_file.h"

namespace eng {
namespace {

// The file holds three short lines; anything much longer is not one of ours.
constexpr std::size_t kMaxFileBytes = 4096;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::optional<int> WholeNumber(std::string_view s) {
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be used up, so "12px" is refused, as is a number too large for int.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

bool WindowSettings::IsValidSize(int w, int h) {
  return w >= kMinWidth && h >= kMinHeight && w <= kMaxSide && h <= kMaxSide;
}

WindowSettings WindowSettings::Parse(std::string_view text) {
  std::optional<int> width, height, fullscreen;
  while (!text.empty()) {
    const std::size_t eol = text.find('\n');
    const std::string_view line = Trim(text.substr(0, eol));
    // Moves on before the checks below, so that a skipped line cannot be read again forever.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    const std::size_t eq = line.find('=');
    if (line.empty() || line.front() == '#' || eq == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, eq));
    const std::optional<int> value = WholeNumber(Trim(line.substr(eq + 1)));
    // The last line for a key wins even when it is bad: "width=800" followed by "width=x" leaves
    // no width, and the size falls back to the defaults.
    if (key == "width") width = value;
    else if (key == "height") height = value;
    else if (key == "fullscreen") fullscreen = value;
  }
  WindowSettings out;
  if (width && height && IsValidSize(*width, *height)) {
    out.width = *width;
    out.height = *height;
  }
  // An empty optional equals neither number, so a missing flag keeps the default, as does a value
  // such as 2.
  if (fullscreen == 0 || fullscreen == 1) out.fullscreen = *fullscreen == 1;
  return out;
}

std::string WindowSettings::Format() const {
  return "# the window as it was last left; rewritten by the game\n"
         "width=" + std::to_string(width) + "\nheight=" + std::to_string(height) +
         "\nfullscreen=" + (fullscreen ? "1" : "0") + "\n";
}

WindowSettings WindowSettings::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  // The extra byte tells a file over the limit from one of exactly 4096 bytes.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets eof and fail but not bad, so the usual short read passes.
  if (in.bad()) return {};
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxFileBytes) return {};
  return Parse(text);
}

bool WindowSettings::Save(const std::filesystem::path& file, std::string* error) const {
  return WriteFileAtomically(file, Format(), error);
}

}  // namespace eng
