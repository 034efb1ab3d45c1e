#pragma once
// Crash-safe file replacement: the data goes to a temporary file beside the
// target, is flushed to disk, then renamed over the target, and the directory
// is synced. A crash at any moment leaves either the old or the new file.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Returns false and fills `error` (when given) on failure; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

}  // namespace eng
