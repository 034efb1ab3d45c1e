/*
 * Serves pictures by name from a zip held entirely in memory. Opening makes one pass over the zip
 * directory, which turns the whole archive away at the first entry it cannot accept and fills one
 * map of PNG entries and one of manifest settings. A request then reads its entry, wraps the bytes
 * in a deferred picture and remembers the outcome, so the same name is read from the zip once. The
 * zip handle reads straight from the byte string stored beside it, so that string must outlive the
 * handle.
 */
#include "engine/assets/picture_archive.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"

namespace eng {
namespace {

// Bounds on what one archive entry may claim to be, before anything is allocated.
constexpr zip_uint64_t kMaxEntryBytes = 256ull * 1024 * 1024;
constexpr zip_uint64_t kMaxManifestBytes = 16ull * 1024 * 1024;
constexpr std::string_view kPngSuffix = ".png";
constexpr std::string_view kManifest = "manifest.json";

// Reads one whole entry; false on any read or checksum error. libzip verifies the CRC
// when the end of the entry's data is reached, so the extra zero-length read matters.
bool ReadEntry(zip_t* zip, zip_uint64_t index, zip_uint64_t size, std::string& out) {
  zip_file_t* f = zip_fopen_index(zip, index, 0);
  if (!f) return false;
  out.assign(size_t(size), '\0');
  zip_uint64_t got = 0;
  bool ok = true;
  while (got < size) {
    const zip_int64_t n = zip_fread(f, out.data() + got, size - got);
    // Zero here means the data ended before the size the directory states; treating it as failure
    // also keeps the loop from spinning forever.
    if (n <= 0) {
      ok = false;
      break;
    }
    got += zip_uint64_t(n);
  }
  if (ok) {
    char extra;
    // A result of 1 would mean the entry holds more than its stated size, so only a clean end
    // passes.
    ok = zip_fread(f, &extra, 1) == 0;
  }
  if (zip_fclose(f) != 0) ok = false;
  return ok;
}

}  // namespace

std::unique_ptr<PictureArchive> PictureArchive::Open(const std::filesystem::path& file) {
  auto data = ReadWholeFile(file);
  if (!data) return nullptr;
  return FromBytes(std::move(*data));
}

std::unique_ptr<PictureArchive> PictureArchive::FromBytes(std::string bytes) {
  if (bytes.empty()) return nullptr;
  std::unique_ptr<PictureArchive> archive(new PictureArchive());
  // The bytes move to their final place before libzip sees them: the source below keeps a pointer
  // into this string and makes no copy.
  archive->bytes_ = std::move(bytes);

  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(archive->bytes_.data(), archive->bytes_.size(), 0, &error);
  if (!source) {
    zip_error_fini(&error);
    return nullptr;
  }
  // On success the zip takes over the source; on failure the source is still ours, hence the
  // explicit free below.
  archive->zip_.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  zip_error_fini(&error);
  if (!archive->zip_) {
    zip_source_free(source);
    return nullptr;
  }
  if (!archive->Index()) return nullptr;  // the destructor discards the zip
  return archive;
}

// The manifest may stand before or after the pictures, because its settings are only looked up in
// Get(). A setting for a picture the archive lacks is kept and does no harm to opening.
bool PictureArchive::Index() {
  const zip_int64_t count = zip_get_num_entries(zip_.get(), 0);
  if (count < 0) return false;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip_.get(), zip_uint64_t(i), 0, &st) != 0) return false;
    // libzip fills only the fields flagged in `valid`, so the ones used below are required first.
    constexpr auto kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    if ((st.valid & kNeeded) != kNeeded || !st.name) return false;
    const std::string_view name = st.name;
    if (!name.empty() && name.back() == '/') continue;  // a folder entry holds nothing
    if (st.encryption_method != ZIP_EM_NONE) return false;
    if (!zip_compression_method_supported(st.comp_method, 0)) return false;
    if (st.size > kMaxEntryBytes) return false;
    if (name == kManifest) {
      if (st.size > kMaxManifestBytes) return false;
      std::string text;
      if (!ReadEntry(zip_.get(), zip_uint64_t(i), st.size, text)) return false;
      // With exceptions turned off, broken JSON gives a discarded value, which the object test
      // then rejects.
      const auto manifest = nlohmann::json::parse(text, nullptr, false);
      if (!manifest.is_object()) return false;
      for (const auto& [picture, meta] : manifest.items()) {
        auto parsed = PictureMeta::Parse(meta);
        if (!parsed) return false;
        manifest_[picture] = *parsed;
      }
    } else if (name.size() > kPngSuffix.size() && name.ends_with(kPngSuffix)) {
      // "body/arm.png" is listed as "body/arm": folders stay part of the name.
      const std::string picture(name.substr(0, name.size() - kPngSuffix.size()));
      if (!entries_.emplace(picture, Entry{zip_uint64_t(i), st.size}).second) return false;  // duplicate
    }
    // Anything else in the archive is not ours to read and is left alone.
  }
  return true;
}

PictureArchive::~PictureArchive() { Close(false); }

std::vector<std::string> PictureArchive::PictureNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

bool PictureArchive::Contains(std::string_view name) const { return zip_ && entries_.find(name) != entries_.end(); }

std::shared_ptr<Picture> PictureArchive::Get(std::string_view name) {
  if (!zip_) return nullptr;
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  auto entry = entries_.find(name);
  if (entry == entries_.end()) return nullptr;
  std::shared_ptr<Picture> picture;
  std::string png;
  if (ReadEntry(zip_.get(), entry->second.index, entry->second.size, png)) {
    picture = Picture::FromPngBytesDeferred(std::move(png), std::string(name));
    if (picture) {
      // Settings go on once, before anyone else holds the picture.
      if (auto meta = manifest_.find(name); meta != manifest_.end()) {
        meta->second.ApplyTo(*picture);
      }
    }
  }
  loaded_.emplace(std::string(name), picture);  // remembered also when it failed
  return picture;
}

// Calling it again finds everything empty. Pictures let go by Close(false) are forgotten, so a
// later Close(true) cannot release them.
void PictureArchive::Close(bool unloadAll) {
  if (unloadAll) {
    for (auto& [name, picture] : loaded_) {
      if (picture) picture->Release();
    }
  }
  loaded_.clear();
  entries_.clear();
  manifest_.clear();
  // The zip goes before the bytes it reads from.
  zip_.reset();
  bytes_.clear();
  bytes_.shrink_to_fit();
}

}  // namespace eng
