#pragma once
// Opens a web address in the user's browser through the system (never through a
// shell). Only absolute http:// and https:// addresses are opened; anything
// else is refused with a log line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// True when `url` is an http or https address with a host and nothing that a
// browser or launcher could read as something else (spaces, control bytes).
bool IsOpenableUrl(std::string_view url);

// Opens the address; false when it is refused or the system cannot open it.
bool OpenUrl(std::string_view url);

// Replaces the system launcher (tests); an empty function restores it. The
// launcher only ever sees addresses IsOpenableUrl accepts.
void SetUrlLauncher(std::function<bool(const std::string&)> launcher);

// Headless runs start no browser: while recording is on (and no launcher is
// set), an address that would be opened is logged and kept instead, and counts
// as opened. Turning it on forgets what was kept before. The application host
// records in headless runs.
void SetUrlRecording(bool on);
std::vector<std::string> RecordedUrls();

}  // namespace eng
