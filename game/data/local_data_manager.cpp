/*
 * Maps save names to paths below the data directory and moves whole files in and out as bytes,
 * which the header's templates turn into records and back. SetDataDirectory has to come first,
 * because reading, writing and setting aside all start from Resolve, which builds on it. Damage
 * found by size here or by content in ReadData ends in KeepDamagedFile.
 */
#include "game/data/local_data_manager.h"

#include <fstream>
#include <system_error>

#include "engine/host/atomic_file.h"
#include "engine/scene/log.h"
#include "game/data/nrbf/decoder.h"

namespace orl {
namespace {

void LogWriteFailure(const std::string& message) { eng::LogError("Write:" + message); }

}  // namespace

std::optional<std::filesystem::path> LocalDataManager::Resolve(std::string_view relative) const {
  std::filesystem::path path = directory_;
  bool named = false;
  while (!relative.empty()) {
    const std::size_t slash = relative.find('/');
    const std::string_view part = relative.substr(0, slash);
    relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
    // Skips the empty parts that repeated slashes leave: "//BodyDir/BodySave_3.data" splits into
    // "", "", "BodyDir" and "BodySave_3.data", giving D/BodyDir/BodySave_3.data.
    if (part.empty() || part == ".") continue;
    if (part == ".." || part.find('\\') != std::string_view::npos ||
        part.find('\0') != std::string_view::npos)
      return std::nullopt;
    path /= std::filesystem::path(std::string(part));
    named = true;
  }
  if (!named) return std::nullopt;
  return path;
}

bool LocalDataManager::WriteFile(std::string_view relative, std::string_view bytes) {
  const auto target = Resolve(relative);
  if (!target) {
    LogWriteFailure("invalid save file name \"" + std::string(relative) + "\"");
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(target->parent_path(), ec);
  // create_directories also returns false when the folder already exists, so ec is what tells a
  // failure.
  if (ec) {
    LogWriteFailure("cannot create " + target->parent_path().string() + ": " + ec.message());
    return false;
  }
  std::string error;
  if (!eng::WriteFileAtomically(*target, bytes, &error)) {
    LogWriteFailure(error);
    return false;
  }
  return true;
}

std::optional<std::string> LocalDataManager::ReadFile(std::string_view relative) {
  const auto path = Resolve(relative);
  if (!path) return std::nullopt;
  // Only regular files: opening a FIFO or a device could block or never end.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(*path, ec);
  if (ec) return std::nullopt;
  const std::size_t limit = nrbf::DecodeLimits{}.max_input_bytes;
  if (size > limit) {
    KeepDamagedFile(relative, "larger than any save record");
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  // A file that cannot be opened is not set aside, since this says nothing about its contents.
  if (!in) return std::nullopt;
  // Read at most one byte past the limit in case the file grew since the check.
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  // The buffer is one byte longer than the file, so a normal read hits the end and sets eofbit and
  // failbit. That is why gcount gives the length and bad() marks an error.
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const auto got = static_cast<std::size_t>(in.gcount());
  if (in.bad() || got > limit) return std::nullopt;
  bytes.resize(got);
  return bytes;
}

void LocalDataManager::KeepDamagedFile(std::string_view relative, std::string_view reason) {
  const auto path = Resolve(relative);
  if (!path) return;
  const std::string name = path->string();
  // A file that could not be moved earlier is neither tried nor logged again. A successful move is
  // not recorded, so a later damaged file of the same name is handled afresh.
  if (leftInPlace_.contains(name)) return;
  std::string error;
  if (const auto aside = eng::KeepFileAside(*path, &error)) {
    eng::LogError("damaged save file " + name + " (" + std::string(reason) + "); kept aside as " +
                  aside->string());
    return;
  }
  leftInPlace_.insert(name);
  eng::LogError("damaged save file " + name + " (" + std::string(reason) +
                ") cannot be moved aside: " + error + "; it is left in place");
}

}  // namespace orl
