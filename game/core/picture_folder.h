#pragma once
// What every picture the game saves for the player needs before it is
// written: its PNG bytes and the folder it goes into, made when missing.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/png_encoder.h"

namespace eng {
class Picture;
}

namespace orl {

// `picture` as PNG with `channels`, `directory` made; none with `error`
// filled when the picture cannot be encoded or the folder cannot be made.
std::optional<std::string> PngForFolder(const eng::Picture& picture, eng::PngChannels channels,
                                        const std::filesystem::path& directory, std::string& error);

}  // namespace orl
