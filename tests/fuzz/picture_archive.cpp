// libFuzzer target: picture archives (zip files of PNG pictures with a manifest)
// and the PNG checks and decoder behind them. The first byte says how the rest
// is read:
//   even: the archive's bytes as they are;
//   odd:  a manifest line, then one PNG picture "p" whose chunk CRCs are
//         repaired, packed into a zip with correct entry CRCs, so that mutations
//         get past both checksums to the PNG checks and the decoder.
// Whatever opens must answer every picture it lists, decoded or none, with
// spans that stay inside the picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/assets/picture_archive.h"
#include "engine/assets/png_check.h"
#include "engine/assets/raster_source.h"
#include "engine/scene/log.h"

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t GetBe(std::string_view s, std::size_t at) {
  return std::uint32_t(std::uint8_t(s[at])) << 24 | std::uint32_t(std::uint8_t(s[at + 1])) << 16 |
         std::uint32_t(std::uint8_t(s[at + 2])) << 8 | std::uint32_t(std::uint8_t(s[at + 3]));
}

// Rewrites the CRC of every whole chunk after the signature.
void RepairPngCrcs(std::string& png) {
  std::size_t at = kPngSignature.size();
  while (at + 12 <= png.size()) {
    const std::uint64_t length = GetBe(png, at);
    if (at + 12 + length > png.size()) return;
    const std::uint32_t crc = eng::Crc32(std::string_view(png).substr(at + 4, 4 + std::size_t(length)));
    const std::size_t crcAt = at + 8 + std::size_t(length);
    for (int i = 0; i < 4; ++i) png[crcAt + std::size_t(i)] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
    at = crcAt + 4;
  }
}

struct ZipEntry {
  std::string name, data;
};

// A zip of stored (uncompressed) entries with correct CRCs.
std::string StoredZip(const std::vector<ZipEntry>& entries) {
  std::string zip, directory;
  for (const ZipEntry& e : entries) {
    const std::uint32_t offset = std::uint32_t(zip.size());
    const std::uint32_t crc = eng::Crc32(e.data);
    auto common = [&](std::string& out) {
      PutLe(out, 20, 2);  // version needed
      PutLe(out, 0, 2);   // flags
      PutLe(out, 0, 2);   // stored
      PutLe(out, 0, 2);   // time
      PutLe(out, 0x21, 2);  // date 1980-01-01
      PutLe(out, crc, 4);
      PutLe(out, std::uint32_t(e.data.size()), 4);
      PutLe(out, std::uint32_t(e.data.size()), 4);
      PutLe(out, std::uint32_t(e.name.size()), 2);
      PutLe(out, 0, 2);  // extra field length
    };
    PutLe(zip, 0x04034b50, 4);
    common(zip);
    zip += e.name;
    zip += e.data;
    PutLe(directory, 0x02014b50, 4);
    PutLe(directory, 20, 2);  // made by
    common(directory);
    PutLe(directory, 0, 2);  // comment length
    PutLe(directory, 0, 2);  // disk
    PutLe(directory, 0, 2);  // internal attributes
    PutLe(directory, 0, 4);  // external attributes
    PutLe(directory, offset, 4);
    directory += e.name;
  }
  const std::uint32_t directoryAt = std::uint32_t(zip.size());
  zip += directory;
  PutLe(zip, 0x06054b50, 4);
  PutLe(zip, 0, 2);
  PutLe(zip, 0, 2);
  PutLe(zip, std::uint32_t(entries.size()), 2);
  PutLe(zip, std::uint32_t(entries.size()), 2);
  PutLe(zip, std::uint32_t(directory.size()), 4);
  PutLe(zip, directoryAt, 4);
  PutLe(zip, 0, 2);
  return zip;
}

std::string RepairedArchive(std::string_view rest) {
  const std::size_t newline = rest.find('\n');
  const std::string_view manifest = newline == std::string_view::npos ? std::string_view() : rest.substr(0, newline);
  std::string png(newline == std::string_view::npos ? rest : rest.substr(newline + 1));
  RepairPngCrcs(png);
  std::vector<ZipEntry> entries = {{"p.png", std::move(png)}};
  if (!manifest.empty()) entries.push_back({"manifest.json", std::string(manifest)});
  return StoredZip(entries);
}

void CheckPicture(const eng::Picture& picture) {
  const auto raster = picture.Raster();
  if (!raster) return;
  if (raster->rows.size() != std::size_t(raster->height)) std::abort();
  if (raster->pixels.size() != std::size_t(raster->keptWidth) * std::size_t(raster->keptHeight)) std::abort();
  for (const auto& row : raster->rows)
    if (row.begin < 0 || row.begin > row.end || row.end > raster->width) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::SetLogSink([](eng::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  auto archive = eng::PictureArchive::FromBytes((data[0] & 1) ? RepairedArchive(rest) : std::string(rest));
  if (!archive) return 0;
  for (const std::string& name : archive->PictureNames()) {
    if (!archive->Contains(name)) std::abort();
    auto picture = archive->Get(name);
    if (picture != archive->Get(name)) std::abort();  // the same object on every request
    if (picture) CheckPicture(*picture);
  }
  archive->Close(true);
  return 0;
}
