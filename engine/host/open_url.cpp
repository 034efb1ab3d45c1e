/*
 * Checks a web address and hands it to a replaceable launcher, a recording list or SDL, in that
 * order of preference. OpenUrl runs IsOpenableUrl before anything else, so none of the three sees
 * an address that was refused. gMutex guards the launcher, the recording flag and the list.
 */
#include "engine/host/open_url.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/scene/log.h"

namespace eng {
namespace {
constexpr size_t kMaxUrlLength = 4096;

std::mutex gMutex;
std::function<bool(const std::string&)> gLauncher;
bool gRecording = false;
std::vector<std::string> gRecorded;

// Only `s` is lowered, so `prefix` must already be in lower case. The cast matters because tolower
// is undefined for negative char values.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

bool SystemLaunch(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("open url: cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}
}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  size_t rest;
  if (StartsWithNoCase(url, "https://")) rest = 8;
  else if (StartsWithNoCase(url, "http://")) rest = 7;
  else return false;
  for (char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
  }
  // A host must follow: not empty, not starting a path, query or fragment.
  return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    // Shown with control bytes masked, so a hostile address cannot forge log lines.
    std::string shown(url.substr(0, 200));
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    LogWarning("open url: refused \"" + shown + "\" (only http and https addresses are opened)");
    return false;
  }
  std::function<bool(const std::string&)> launcher;
  const std::string address(url);
  {
    std::lock_guard lock(gMutex);
    // Copied so that it runs after the lock is released: gMutex is not recursive, and a launcher
    // that called back into these functions would otherwise deadlock.
    launcher = gLauncher;
    if (!launcher && gRecording) {
      gRecorded.push_back(address);
      LogInfo("open url: " + address + " (recorded, no browser in a headless run)");
      return true;
    }
  }
  return launcher ? launcher(address) : SystemLaunch(address);
}

void SetUrlLauncher(std::function<bool(const std::string&)> launcher) {
  std::lock_guard lock(gMutex);
  gLauncher = std::move(launcher);
}

void SetUrlRecording(bool on) {
  std::lock_guard lock(gMutex);
  gRecording = on;
  // Turning recording off keeps the list, so it can still be read afterwards.
  if (on) gRecorded.clear();
}

std::vector<std::string> RecordedUrls() {
  std::lock_guard lock(gMutex);
  return gRecorded;
}

}  // namespace eng
