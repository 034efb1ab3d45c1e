#pragma once
// Where the game keeps its files: the persistent-data directory (preferences,
// saved dolls, the room) and the pictures directory (room photos). Both are
// created on first use.
#include <filesystem>
#include <optional>

namespace eng {

class Directories {
 public:
  // Overrides from the command line (--data-dir, --pictures-dir); empty keeps the default.
  static void Configure(std::optional<std::filesystem::path> dataDir,
                        std::optional<std::filesystem::path> picturesDir);

  // $XDG_DATA_HOME/orlaine, default ~/.local/share/orlaine.
  static std::filesystem::path PersistentData();
  // The XDG pictures directory + "/Orlaine".
  static std::filesystem::path Pictures();
};

}  // namespace eng
