#pragma once
// Encodes a picture as PNG bytes: with its alpha channel, or as 24-bit RGB
// without alpha (photos). Writing the bytes to disk is the caller's business
// (atomically, through the host).
#include <optional>
#include <string>

namespace eng {

class Picture;

enum class PngChannels { Rgba, Rgb };

// None for a released picture or when encoding fails.
std::optional<std::string> EncodePng(const Picture& picture, PngChannels channels);

}  // namespace eng
