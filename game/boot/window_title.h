#pragma once
// The window's title in the player's language. The host opens the window
// before the scene boots, so the title is read from the text tables directly.
#include <string>

#include "engine/host/system_language.h"

namespace orl {

inline constexpr int kWindowTitleText = 30001;
inline constexpr const char* kFallbackWindowTitle = "Orlaine";

// Text kWindowTitleText of `language`'s text table; kFallbackWindowTitle when
// the tables cannot give it (never throws).
std::string WindowTitle(eng::SystemLanguage language);

}  // namespace orl
