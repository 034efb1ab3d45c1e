#include "engine/host/app/play_script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/assets/picture.h"
#include "engine/host/app/app_host.h"
#include "engine/host/app/screenshot.h"
#include "engine/input/event_system.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

constexpr int kDragSteps = 8;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `rest` is what follows, trimmed.
std::string_view FirstWord(std::string_view s, std::string_view& rest) {
  s = Trim(s);
  const size_t space = s.find_first_of(" \t");
  if (space == std::string_view::npos) {
    rest = {};
    return s;
  }
  rest = Trim(s.substr(space));
  return s.substr(0, space);
}

// Splits off the last word; `rest` is what precedes it, trimmed.
std::string_view LastWord(std::string_view s, std::string_view& rest) {
  s = Trim(s);
  const size_t space = s.find_last_of(" \t");
  if (space == std::string_view::npos) {
    rest = {};
    return s;
  }
  rest = Trim(s.substr(0, space));
  return s.substr(space + 1);
}

bool ParseNumber(std::string_view s, double& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool ParseCount(std::string_view s, long long& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

std::string Describe(Vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return buf;
}

// The top-most node that hides `node`: the highest inactive one on its way to the root.
const Node* HidingAncestor(const Node& node) {
  const Node* hidden = nullptr;
  for (const Node* n = &node; n; n = n->parent())
    if (!n->activeSelf()) hidden = n;
  return hidden;
}

}  // namespace

void PlayScript::Say(std::string_view text) const {
  if (output) {
    output(text);
  } else {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}

bool PlayScript::Reach(AppHost& host, const Node& node, Vec2& point, std::string& why) {
  if (!node.activeInHierarchy()) {
    const Node* hider = HidingAncestor(node);
    why = hider == &node || !hider ? "inactive" : "inactive (" + hider->Path() + " is inactive)";
    return false;
  }
  const Rect r = node.rect().rect();
  const Vec2 world = node.rect().LocalToWorld().Apply(r.Center());
  point = WorldToScreen(world, CameraFor(node));
  if (!(point.x >= 0 && point.y >= 0 && point.x < Screen::width && point.y < Screen::height)) {
    why = "outside the screen at " + Describe(point);
    return false;
  }
  const Node* top = host.events().RaycastTop(point);
  if (top && (top == &node || top->IsChildOf(&node))) return true;
  // Not reachable: find out why, most specific first.
  if (top) {
    why = "covered by " + top->Path() + " at " + Describe(point);
    return false;
  }
  Rect clip;
  if (RectMask2D::ClipRect(node, clip) && !clip.Contains(point)) {
    why = "clipped away by a mask at " + Describe(point);
  } else if (!CanvasGroup::BlocksRaycastsFor(node)) {
    why = "a canvas group above it does not take the pointer";
  } else {
    why = "nothing under the pointer at " + Describe(point) + " takes the pointer";
  }
  return false;
}

bool PlayScript::Pointer(std::string_view path, AppHost& host, std::string& error, Node*& node, Vec2& point) {
  if (path.empty()) {
    error = "a path is needed";
    return false;
  }
  node = host.scene().FindPath(path);
  if (!node) {
    error = "no node at " + std::string(path);
    return false;
  }
  std::string why;
  if (!Reach(host, *node, point, why)) {
    error = "cannot reach " + node->Path() + ": " + why;
    return false;
  }
  return true;
}

void PlayScript::Release(AppHost& host) {
  if (!held_) return;
  held_ = false;
  host.events().PointerUp(heldAt_);
  host.Tick();
}

bool PlayScript::Execute(std::string_view line, AppHost& host, std::string& error) {
  std::string_view rest;
  const std::string_view command = FirstWord(line, rest);

  if (command == "wait") {
    double seconds = 0;
    if (!ParseNumber(rest, seconds) || seconds < 0) {
      error = "wait needs seconds (a number, 0 or more)";
      return false;
    }
    // Whole frames of the virtual clock; a duration ends on the frame it names.
    const auto frames = static_cast<long long>(std::ceil(seconds / VirtualClock::kFrame - 1e-6));
    for (long long i = 0; i < frames && !host.quitRequested(); ++i) host.Tick();
    return true;
  }
  if (command == "frames") {
    long long n = 0;
    if (!ParseCount(rest, n)) {
      error = "frames needs a count (0 or more)";
      return false;
    }
    for (long long i = 0; i < n && !host.quitRequested(); ++i) host.Tick();
    return true;
  }
  if (command == "click" || command == "press") {
    Release(host);
    Node* node = nullptr;
    Vec2 p;
    if (!Pointer(rest, host, error, node, p)) return false;
    host.events().PointerMove(p);
    host.events().PointerDown(p);
    if (command == "click") {
      host.events().PointerUp(p);
    } else {
      held_ = true;
      heldAt_ = p;
    }
    host.Tick();
    return true;
  }
  if (command == "release") {
    if (!held_) {
      error = "nothing is pressed";
      return false;
    }
    Release(host);
    return true;
  }
  if (command == "drag") {
    Release(host);
    std::string_view head;
    const std::string_view dyText = LastWord(rest, head);
    std::string_view path;
    const std::string_view dxText = LastWord(head, path);
    double dx = 0, dy = 0;
    if (!ParseNumber(dxText, dx) || !ParseNumber(dyText, dy)) {
      error = "drag needs PATH DX DY (layout units, y up)";
      return false;
    }
    Node* node = nullptr;
    Vec2 from;
    if (!Pointer(path, host, error, node, from)) return false;
    // Layout units of the target's canvas to screen pixels.
    const Canvas* canvas = RootCanvasOf(*node);
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const Vec2 delta{static_cast<float>(dx) * scale, static_cast<float>(dy) * scale};
    host.events().PointerMove(from);
    host.events().PointerDown(from);
    host.Tick();
    for (int i = 1; i <= kDragSteps; ++i) {
      host.events().PointerMove(from + delta * (static_cast<float>(i) / kDragSteps));
      host.Tick();
    }
    host.events().PointerUp(from + delta);
    host.Tick();
    return true;
  }
  if (command == "key") {
    if (rest.empty()) {
      error = "key needs a name (escape, return, ...)";
      return false;
    }
    host.events().KeyDown(rest);
    host.Tick();
    return true;
  }
  if (command == "type") {
    host.events().TextInput(rest);
    host.Tick();
    return true;
  }
  if (command == "focus") {
    if (rest != "lost" && rest != "gained") {
      error = "focus needs lost or gained";
      return false;
    }
    host.SetFocus(rest == "gained");
    return true;
  }
  if (command == "screenshot") {
    if (rest.empty()) {
      error = "screenshot needs a file";
      return false;
    }
    std::filesystem::path file{std::string(rest)};
    if (file.is_relative() && !screenshotDir.empty()) file = screenshotDir / file;
    auto picture = host.Capture();
    if (!picture) {
      error = "the screen cannot be read back";
      return false;
    }
    if (!WriteScreenshot(*picture, file, error)) return false;
    Say("screenshot " + file.string());
    return true;
  }
  if (command == "expect") {
    std::string_view path;
    std::string_view what;
    const size_t textAt = rest.find(" text=");
    if (textAt != std::string_view::npos) {
      path = Trim(rest.substr(0, textAt));
      what = rest.substr(textAt + 1);
    } else {
      what = LastWord(rest, path);
    }
    if (path.empty()) {
      error = "expect needs PATH and active, inactive, exists, missing or text=TEXT";
      return false;
    }
    Node* node = host.scene().FindPath(path);
    if (what == "missing") {
      if (node) error = "expected nothing at " + std::string(path) + ", found " + node->Path();
      return node == nullptr;
    }
    if (!node) {
      error = "no node at " + std::string(path);
      return false;
    }
    if (what == "exists") return true;
    if (what == "active" || what == "inactive") {
      const bool want = what == "active";
      if (node->activeInHierarchy() == want) return true;
      error = node->Path() + " is " + (want ? "inactive" : "active");
      if (const Node* hider = want ? HidingAncestor(*node) : nullptr; hider && hider != node)
        error += " (" + hider->Path() + " is inactive)";
      return false;
    }
    if (what.starts_with("text=")) {
      const std::string_view want = what.substr(5);
      const Text* text = node->GetComponent<Text>();
      if (!text) text = node->GetComponentInChildren<Text>(true);
      if (!text) {
        error = node->Path() + " has no text";
        return false;
      }
      if (text->text == want) return true;
      error = node->Path() + " shows \"" + text->text + "\", expected \"" + std::string(want) + "\"";
      return false;
    }
    error = "unknown expectation \"" + std::string(what) + "\"";
    return false;
  }
  if (command == "log") {
    Say(rest);
    return true;
  }
  error = "unknown command \"" + std::string(command) + "\"";
  return false;
}

PlayScriptResult PlayScript::Run(const std::vector<std::string>& lines, AppHost& host) {
  PlayScriptResult result;
  held_ = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trim(lines[i]);
    if (line.empty() || line.front() == '#') continue;
    if (host.quitRequested()) break;
    std::string error;
    if (!Execute(line, host, error)) {
      result.ok = false;
      result.line = static_cast<int>(i + 1);
      result.message = "line " + std::to_string(i + 1) + ": " + std::string(line) + ": " + error;
      break;
    }
  }
  Release(host);
  return result;
}

PlayScriptResult PlayScript::RunText(std::string_view text, AppHost& host) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return Run(lines, host);
}

PlayScriptResult PlayScript::RunFile(const std::filesystem::path& file, AppHost& host) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return {false, 0, "cannot open the play script " + file.string()};
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return {false, 0, "cannot read the play script " + file.string()};
  return RunText(text, host);
}

}  // namespace eng
