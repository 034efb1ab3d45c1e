/*
 * Puts whole files on disk under their final name, so that a reader finds complete content there.
 * Both writers start with WriteTemporary, which fills and syncs a file in the target's own folder,
 * and differ in the last step: WriteFileAtomically renames it over the target, while
 * WriteNewFileAtomically tries names through ClaimName until one is free. SyncDirectory comes
 * last, so that the new name reaches the disk too. Failures come back as false or nullopt, with a
 * message when the caller gave a string for it.
 */
#include "engine/host/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace eng {
namespace {

// Reads errno, so call it before any cleanup that could overwrite the code. It returns false so
// that a caller can report and fail in one expression.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// write() may take fewer bytes than asked, so the view shrinks by what was taken and the loop goes
// on: 10 bytes with 4 taken leaves 6. A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Best effort: a folder that cannot be opened or synced is not reported, since the file already
// has its name. An empty path, the parent of a bare file name, means the current folder.
void SyncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Writes `bytes` to a new temporary file whose name starts with `stem`,
// flushed to disk; its path, or none (with `error` filled).
std::optional<std::filesystem::path> WriteTemporary(const std::string& stem, std::string_view bytes,
                                                    std::string* error) {
  std::random_device rd;
  // The stem carries the target's folder, which keeps both names on one file system, as rename()
  // needs. IsAtomicTempFile recognises this exact pattern, so change the two together.
  const std::filesystem::path temp = stem + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(rd());
  // O_EXCL makes the open fail if the name exists, so another writer's temporary file is never
  // overwritten.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    Fail(error, "cannot create " + temp.string());
    return std::nullopt;
  }
  // The sync must come before the rename; otherwise a crash could leave the final name on data
  // that never reached the disk.
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    Fail(error, "cannot write " + temp.string());
    ::close(fd);
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  // Some file systems report a failed write only at close, so this result counts as well.
  if (::close(fd) != 0) {
    Fail(error, "cannot close " + temp.string());
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  return temp;
}

// Gives the finished temporary file the name `target` unless a file has it:
// a hard link fails on an existing name, so no file is ever replaced. Where
// the file system has no hard links, a rename after a look stands in (only a
// file made in between could then be replaced).
enum class Claim { Done, Taken, Failed };
Claim ClaimName(const std::filesystem::path& temp, const std::filesystem::path& target, std::string* error) {
  // After a link both names lead to the same data; the caller removes the temporary one.
  if (::link(temp.c_str(), target.c_str()) == 0) return Claim::Done;
  if (errno == EEXIST) return Claim::Taken;
  // These codes are taken to mean that hard links do not work here, which leads to the rename
  // below. Any other code is a real failure, and trying further names would not help.
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EXDEV) {
    Fail(error, "cannot create " + target.string());
    return Claim::Failed;
  }
  std::error_code ec;
  // symlink_status does not follow links, so even a dangling link counts as taken. So does a look
  // that fails, because its type is then not `not_found`.
  if (std::filesystem::symlink_status(target, ec).type() != std::filesystem::file_type::not_found) return Claim::Taken;
  if (::rename(temp.c_str(), target.c_str()) == 0) return Claim::Done;
  Fail(error, "cannot create " + target.string());
  return Claim::Failed;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error) {
  const auto temp = WriteTemporary(target.string(), bytes, error);
  if (!temp) return false;
  if (::rename(temp->c_str(), target.c_str()) != 0) {
    // Fail comes before the unlink so that the message holds rename's errno; `ok` is always false.
    bool ok = Fail(error, "cannot replace " + target.string());
    ::unlink(temp->c_str());
    return ok;
  }
  SyncDirectory(target.parent_path());
  return true;
}

bool IsAtomicTempFile(std::string_view name) {
  // "<target>.tmp<digits>_<digits>", as WriteFileAtomically names them.
  const std::size_t tmp = name.rfind(".tmp");
  if (tmp == std::string_view::npos || tmp == 0) return false;
  const std::string_view tail = name.substr(tmp + 4);
  // For "prefs.txt.tmp12_34" the tail is "12_34" and the underscore is at 2. The test below
  // demands text on both sides of it, because `digits` accepts an empty view.
  const std::size_t underscore = tail.find('_');
  if (underscore == 0 || underscore == std::string_view::npos || underscore + 1 == tail.size())
    return false;
  auto digits = [](std::string_view s) {
    for (char c : s)
      if (c < '0' || c > '9') return false;
    return true;
  };
  return digits(tail.substr(0, underscore)) && digits(tail.substr(underscore + 1));
}

void RemoveLeftoverTempFiles(const std::filesystem::path& dir, std::string_view targetPrefix) {
  std::error_code ec;
  std::filesystem::directory_iterator it(dir.empty() ? "." : dir, ec);
  // A folder that cannot be opened sets `ec`, and the loop never starts. Each removal has its own
  // error code, so one stubborn file does not end the sweep.
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(targetPrefix) || !IsAtomicTempFile(name)) continue;
    std::error_code removeError;
    std::filesystem::remove(it->path(), removeError);
  }
}

std::optional<std::filesystem::path> KeepFileAside(const std::filesystem::path& file,
                                                   std::string* error) {
  constexpr int kMostAsideNames = 100000;
  std::error_code ec;
  for (int n = 1; n <= kMostAsideNames; ++n) {
    std::filesystem::path aside = file.string() + ".broken-" + std::to_string(n);
    // exists() clears `ec` when the name is merely free, so a set code means the look itself
    // failed. If the loop runs out of names `ec` is clear, which selects the fixed message at the
    // end.
    if (std::filesystem::exists(aside, ec)) continue;
    if (ec) break;
    std::filesystem::rename(file, aside, ec);
    if (ec) break;
    SyncDirectory(file.parent_path());
    return aside;
  }
  if (error) *error = ec ? ec.message() : std::string("no free name to keep it aside");
  return std::nullopt;
}

std::optional<std::filesystem::path> WriteNewFileAtomically(const std::filesystem::path& directory,
                                                            std::string_view bytes,
                                                            const std::function<std::string(int)>& nameFor,
                                                            int attempts, std::string* error) {
  // The content is written once, before any name is tried, so a taken name costs only another
  // claim.
  const auto temp = WriteTemporary((directory / ".new").string(), bytes, error);
  if (!temp) return std::nullopt;
  std::optional<std::filesystem::path> written;
  bool failed = false;
  for (int attempt = 0; attempt < attempts && !written && !failed; ++attempt) {
    const std::filesystem::path target = directory / nameFor(attempt);
    switch (ClaimName(*temp, target, error)) {
      case Claim::Done: written = target; break;
      // The `break` leaves only the switch; the loop then asks nameFor for the next name.
      case Claim::Taken: break;
      case Claim::Failed: failed = true; break;
    }
  }
  ::unlink(temp->c_str());  // after a link the name stays; after a rename this finds nothing
  if (!written) {
    if (!failed && error) *error = "every name for a new file in " + directory.string() + " is taken";
    return std::nullopt;
  }
  SyncDirectory(directory);
  return written;
}

}  // namespace eng
