#pragma once
// Reading the XDG user-directories file (~/.config/user-dirs.dirs) the way
// `xdg-user-dir` does, without a shell: lines of the form
//   XDG_PICTURES_DIR="$HOME/Pictures"
// where the quoted value is "$HOME/..." or an absolute path, with backslash
// escapes. Comments (#) and other lines are skipped.
#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

// The directory named `name` ("PICTURES", "DOCUMENTS", ...) in `fileText`, with
// $HOME replaced by `home`; none when the file does not name it or the value
// is neither absolute nor under $HOME. The last matching line wins.
std::optional<std::filesystem::path> ParseUserDir(std::string_view fileText, std::string_view name,
                                                  const std::filesystem::path& home);

}  // namespace eng
