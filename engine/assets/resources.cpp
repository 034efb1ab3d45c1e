/*
 * Turns slash-separated resource paths into text and pictures under one content root, which is
 * either set by the caller or looked for around the executable on first use. Every loader checks
 * the path first, appends its extension and reads the file whole; failure comes back as nullopt or
 * null. A single mutex guards the root and the picture cache. It is not recursive and ContentRoot
 * takes it, so code that asks for a content folder must not already hold it.
 */
#include "engine/assets/resources.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/assets/picture_meta.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

struct State {
  std::mutex mutex;
  std::optional<fs::path> overrideRoot;
  std::optional<fs::path> foundRoot;
  // std::less<> lets find take a string_view without building a string. The weak entries keep no
  // picture alive; an expired one stays until its path is loaded again or the root is set.
  std::map<std::string, std::weak_ptr<Picture>, std::less<>> pictures;
};

State& GetState() {
  static State state;
  return state;
}

fs::path ExecutableDir() {
  // SDL allocates this string and wants it back through SDL_free, so the path copies it first. The
  // /proc link below is the Linux fallback.
  if (char* base = SDL_GetBasePath()) {
    fs::path dir(base);
    SDL_free(base);
    return dir;
  }
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : exe.parent_path();
}

bool IsDir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

fs::path FindContentRoot() {
  const fs::path exeDir = ExecutableDir();
  for (const fs::path& candidate :
       {exeDir / "content", exeDir / ".." / "content", exeDir / ".." / "share" / "orlaine" / "content"}) {
    // Normalizing removes the ".." step: /opt/game/bin/../content becomes /opt/game/content.
    if (IsDir(candidate)) return candidate.lexically_normal();
  }
  // Taken without checking that the folder exists, as is the last resort below; a wrong root shows
  // up later as missing files.
  if (const char* env = std::getenv("ORLAINE_CONTENT"); env && *env) return fs::path(env);
  return exeDir / "content";
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file) {
  std::error_code ec;
  // Symbolic links are followed, so a link to a file passes, while a directory is turned away
  // before the stream tries to open it.
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // One read of the whole size, then whatever follows if the file grew meanwhile
  // (a byte-by-byte stream copy cost a tenth of building a screen).
  std::string data;
  const auto size = fs::file_size(file, ec);
  if (!ec && size > 0) {
    data.resize(size_t(size));
    in.read(data.data(), std::streamsize(size));
    // If the file shrank after it was measured, the read comes up short, and this cuts off the
    // zero bytes that resize put in.
    data.resize(size_t(in.gcount()));
    if (in.bad()) return std::nullopt;
    if (!in.eof()) in.clear();
  }
  data.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
}

void Resources::SetContentRoot(fs::path root) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  if (root.empty()) {
    s.overrideRoot.reset();
    s.foundRoot.reset();  // look again: the content may have appeared since
  } else {
    s.overrideRoot = std::move(root);
  }
  // The cache is keyed by resource path alone, so entries from the old root would otherwise answer
  // for the new one.
  s.pictures.clear();
}

fs::path Resources::ContentRoot() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  if (s.overrideRoot) return *s.overrideRoot;
  if (!s.foundRoot) s.foundRoot = FindContentRoot();
  return *s.foundRoot;
}

fs::path Resources::ResourcesDir() { return ContentRoot() / "Resources"; }
fs::path Resources::StreamingAssetsDir() { return ContentRoot() / "StreamingAssets"; }

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return false;
  }
  size_t start = 0;
  // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2, the
  // size, and finds an empty step. "a/b" leaves the loop with start at 4.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view step = path.substr(start, end - start);
    if (step.empty() || step == "." || step == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  if (!IsSafePath(path)) return std::nullopt;
  const fs::path base = ResourcesDir() / fs::path(path);
  for (const char* ext : {".txt", ".json"}) {
    fs::path file = base;
    // += adds to the name, where replace_extension would cut "v1.2" down to "v1".
    file += ext;
    if (auto text = ReadWholeFile(file)) return text;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadLayoutText(std::string_view path) {
  if (!IsSafePath(path)) return std::nullopt;
  fs::path file = ResourcesDir() / fs::path(path);
  file += ".layout.json";
  return ReadWholeFile(file);
}

std::shared_ptr<Picture> Resources::LoadPicture(std::string_view path) {
  auto picture = LoadPictureDeferred(path);
  return picture && picture->Decode() ? picture : nullptr;
}

std::shared_ptr<Picture> Resources::LoadPictureDeferred(std::string_view path) {
  if (!IsSafePath(path)) return nullptr;
  State& s = GetState();
  {
    std::lock_guard lock(s.mutex);
    if (auto it = s.pictures.find(path); it != s.pictures.end()) {
      // Locking gives a strong reference first, so the picture cannot vanish between the test and
      // the return.
      if (auto held = it->second.lock(); held && held->valid()) return held;
    }
  }
  fs::path file = ResourcesDir() / fs::path(path);
  file += ".png";
  auto bytes = ReadWholeFile(file);
  if (!bytes) return nullptr;
  auto picture = Picture::FromPngBytesDeferred(std::move(*bytes), fs::path(path).filename().string());
  if (!picture) return nullptr;
  fs::path metaFile = file;
  metaFile += ".json";
  if (auto metaText = ReadWholeFile(metaFile)) {
    // The pipeline writes only valid sidecars: a broken one is damaged content.
    const auto meta = nlohmann::json::parse(*metaText, nullptr, false);
    const auto parsed = PictureMeta::Parse(meta);
    if (!parsed) return nullptr;
    parsed->ApplyTo(*picture);
  }
  // Stored only after the sidecar is applied, so another thread cannot find a picture without its
  // pivot and border. The mutex is free during the disk reads.
  std::lock_guard lock(s.mutex);
  s.pictures[std::string(path)] = picture;
  return picture;
}

}  // namespace eng
