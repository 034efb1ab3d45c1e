#include "engine/host/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace eng {
namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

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

void SyncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error) {
  const std::filesystem::path dir = target.parent_path();
  std::random_device rd;
  const std::filesystem::path temp =
      target.string() + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(rd());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + temp.string());
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    bool ok = Fail(error, "cannot write " + temp.string());
    ::close(fd);
    ::unlink(temp.c_str());
    return ok;
  }
  if (::close(fd) != 0) {
    bool ok = Fail(error, "cannot close " + temp.string());
    ::unlink(temp.c_str());
    return ok;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    bool ok = Fail(error, "cannot replace " + target.string());
    ::unlink(temp.c_str());
    return ok;
  }
  SyncDirectory(dir);
  return true;
}

}  // namespace eng
