#pragma once
// A packed picture archive (".bytes"): a zip of "<name>.png" entries plus an optional
// "manifest.json" with per-picture pivot and nine-slice border.
//
// Open() reads the file into memory (no descriptor stays open, however many archives
// are open) and checks the zip directory for consistency and the manifest; a missing,
// truncated or garbage file opens as none. A picture is read on first request and
// decoded when first drawn: a picture whose entry fails its checksum or whose PNG
// structure or checksums are broken is none; one whose image data only the decoder
// can fault shows nothing (it is released when first drawn), never a partial picture.
#include <zip.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/assets/picture_meta.h"

namespace eng {

class PictureArchive {
 public:
  static std::unique_ptr<PictureArchive> Open(const std::filesystem::path& file);  // null: missing/damaged
  // The same for an archive's bytes already in memory.
  static std::unique_ptr<PictureArchive> FromBytes(std::string bytes);
  ~PictureArchive();
  PictureArchive(const PictureArchive&) = delete;
  PictureArchive& operator=(const PictureArchive&) = delete;

  // The picture `name` (entry "<name>.png"), deferred; null when absent, damaged or closed.
  // The same object on every request until Close().
  std::shared_ptr<Picture> Get(std::string_view name);
  // The names of the pictures it lists, in order.
  std::vector<std::string> PictureNames() const;
  // True when the archive lists the picture (whether or not it decodes).
  bool Contains(std::string_view name) const;
  // Ends the archive. unloadAll also releases every picture taken from it, even those
  // still shown; without it those stay alive and valid with their holders.
  void Close(bool unloadAll);
  bool isOpen() const { return zip_ != nullptr; }

 private:
  struct Entry {
    zip_uint64_t index = 0;
    zip_uint64_t size = 0;
  };
  struct ZipDiscard {
    void operator()(zip_t* zip) const { zip_discard(zip); }
  };
  PictureArchive() = default;
  bool Index();

  std::string bytes_;
  std::unique_ptr<zip_t, ZipDiscard> zip_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::string, PictureMeta, std::less<>> manifest_;
  std::map<std::string, std::shared_ptr<Picture>, std::less<>> loaded_;  // null: failed to decode
};

}  // namespace eng
