#include "engine/host/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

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

bool IsAtomicTempFile(std::string_view name) {
  // "<target>.tmp<digits>_<digits>", as WriteFileAtomically names them.
  const std::size_t tmp = name.rfind(".tmp");
  if (tmp == std::string_view::npos || tmp == 0) return false;
  const std::string_view tail = name.substr(tmp + 4);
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

}  // namespace eng
