#pragma once
// Opens a web address in the user's browser through the system (never through a
// shell). Only absolute http:// and https:// addresses are opened; anything
// else is refused with a log line.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// True when `url` is an http or https address with a host and nothing that a
// browser or launcher could read as something else (spaces, control bytes).
bool IsOpenableUrl(std::string_view url);

// Opens the address; false when it is refused or the system cannot open it.
bool OpenUrl(std::string_view url);

// Replaces the system launcher (tests, headless runs); an empty function
// restores it. The launcher only ever sees addresses IsOpenableUrl accepts.
void SetUrlLauncher(std::function<bool(const std::string&)> launcher);

}  // namespace eng
