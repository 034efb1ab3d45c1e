#pragma once
// Crash-safe file replacement: the data goes to a temporary file beside the
// target, is flushed to disk, then renamed over the target, and the directory
// is synced. A crash at any moment leaves either the old or the new file, and
// at worst a temporary file "<target>.tmp<pid>_<n>" beside it.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Returns false and fills `error` (when given) on failure; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

// Whether `name` is a temporary file WriteFileAtomically leaves when killed before its rename.
bool IsAtomicTempFile(std::string_view name);

// Removes the temporary files of targets whose names start with `targetPrefix`
// in `dir` ("prefs.txt", "BodySave_"): left behind only by a process that died
// between creating and renaming one.
void RemoveLeftoverTempFiles(const std::filesystem::path& dir, std::string_view targetPrefix);

// Moves a damaged `file` out of the way to the first free "<file>.broken-<n>"
// (n from 1), keeping its bytes for the player; the new name, or none (with
// `error` filled) when it cannot be moved.
std::optional<std::filesystem::path> KeepFileAside(const std::filesystem::path& file,
                                                   std::string* error = nullptr);
// Writes `bytes` into `directory` as a new file, named by the first of
// nameFor(0), nameFor(1), ... (up to `attempts` names) that no file has; a
// file is never replaced, even one made meanwhile by someone else. As crash-safe
// as WriteFileAtomically: the name appears only with the whole content. The
// path written, or none with `error` filled (the directory must exist).
std::optional<std::filesystem::path> WriteNewFileAtomically(const std::filesystem::path& directory,
                                                            std::string_view bytes,
                                                            const std::function<std::string(int)>& nameFor,
                                                            int attempts, std::string* error = nullptr);

}  // namespace eng
