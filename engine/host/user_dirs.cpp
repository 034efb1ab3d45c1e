/*
 * Looks up one directory in the text of an XDG user-directories file. ParseUserDir walks the
 * lines, matches the variable name, has Unquote decode the value and resolves it against the home
 * directory. A line that fails any of these steps is passed over and the scan goes on.
 */
#include "engine/host/user_dirs.h"

#include <string>

namespace eng {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The value of one line's right-hand side: a double-quoted string with
// backslash escapes, or none when it is malformed.
std::optional<std::string> Unquote(std::string_view value) {
  if (value.size() < 2 || value.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < value.size(); ++i) {
    char c = value[i];
    if (c == '"') {
      // Only trailing blanks or a comment may follow the closing quote.
      std::string_view rest = Trim(value.substr(i + 1));
      if (!rest.empty() && rest.front() != '#') return std::nullopt;
      return out;
    }
    if (c == '\\') {
      // A backslash with nothing after it makes the value malformed.
      if (++i == value.size()) return std::nullopt;
      // The escaped character is taken as it is, so an escaped quote joins the value instead of
      // closing it.
      c = value[i];
    }
    out += c;
  }
  return std::nullopt;  // no closing quote
}

}  // namespace

std::optional<std::filesystem::path> ParseUserDir(std::string_view fileText, std::string_view name,
                                                  const std::filesystem::path& home) {
  const std::string variable = "XDG_" + std::string(name) + "_DIR";
  std::optional<std::filesystem::path> found;
  std::size_t pos = 0;
  while (pos <= fileText.size()) {
    std::size_t nl = fileText.find('\n', pos);
    std::string_view line =
        Trim(fileText.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos));
    // After a last line without a newline, size() + 1 is needed to end the loop, because its
    // condition still admits size().
    pos = nl == std::string_view::npos ? fileText.size() + 1 : nl + 1;
    if (line.empty() || line.front() == '#') continue;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || Trim(line.substr(0, eq)) != variable) continue;
    std::optional<std::string> value = Unquote(Trim(line.substr(eq + 1)));
    if (!value) continue;
    // A value of another form, such as a relative path, leaves an earlier match in place.
    std::string_view v = *value;
    if (v == "$HOME") {
      found = home;
    } else if (v.starts_with("$HOME/")) {
      found = home / std::filesystem::path(std::string(v.substr(6)));
    } else if (v.starts_with('/')) {
      found = std::filesystem::path(std::string(v));
    }
  }
  return found;
}

}  // namespace eng
