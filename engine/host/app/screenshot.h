#pragma once
// Writes a captured picture as a PNG file, atomically (a crash leaves the old
// file or the new one), creating the folder if needed.
#include <filesystem>
#include <string>

#include "engine/render/png_encoder.h"

namespace eng {

class Picture;

bool WriteScreenshot(const Picture& picture, const std::filesystem::path& file, std::string& error,
                     PngChannels channels = PngChannels::Rgb);

}  // namespace eng
