// libFuzzer target: arbitrary bytes as the preference file, then the game's typed
// reads over whatever it held. The file is read as far as it is valid; what was
// read must write and read back unchanged, and no typed read may fail on a value
// of the wrong shape except a big integer's PrefsFormatError.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/host/preference_store.h"
#include "engine/scene/log.h"
#include "game/base/singleton_registry.h"
#include "game/data/const_class.h"
#include "game/data/game_data.h"
#include "game/data/prefs_data.h"

namespace {

// The store works on files: in memory (/dev/shm) where there is one, so that
// the fuzzer is not held up by the disk.
std::filesystem::path Dir() {
  static const std::filesystem::path dir = [] {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    return base / ("orlaine-fuzz-prefs-" + std::to_string(getpid()));
  }();
  return dir;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every game read of a preference, typed as the game types it.
void ReadAsTheGameDoes(eng::PreferenceStore& store) {
  orl::PrefsData& prefs = orl::PrefsData::Instance();
  for (const auto& key : store.Keys()) {
    (void)prefs.GetIntList(key);
    (void)prefs.GetBool(key, true);
    prefs.SetList(key, 7);
    try {
      (void)prefs.GetBigInt(key, "0");
    } catch (const orl::PrefsFormatError&) {
    }
  }
  orl::GameData game;
  (void)game.GetDressSuit();
  (void)game.GetRoomSuit();
  (void)game.GetADSDressSuit();
  (void)game.RoomPos();
  (void)game.MusicSwitch();
  (void)game.AgeGroup();
  (void)game.BodySaveSum();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::SetLogSink([](eng::LogLevel, std::string_view) {});
  (void)Dir();  // made first, so that it outlives the clean-up below
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(Dir(), ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = Dir() / eng::PreferenceStore::kFileName;
  std::error_code ec;
  std::filesystem::remove_all(Dir(), ec);
  std::filesystem::create_directories(Dir());
  Write(file, std::string_view(reinterpret_cast<const char*>(data), size));

  auto store = std::make_unique<eng::PreferenceStore>(file);
  // What was read writes out and reads back as the same entries, and completely.
  const std::string text = store->Serialize();
  Write(file, text);
  {
    eng::PreferenceStore again(file);
    if (again.Serialize() != text) std::abort();
  }
  eng::PreferenceStore::SetShared(std::move(store));
  ReadAsTheGameDoes(eng::PreferenceStore::Shared());
  eng::PreferenceStore::SetShared(nullptr);
  orl::SingletonRegistry::ResetAll();
  return 0;
}
