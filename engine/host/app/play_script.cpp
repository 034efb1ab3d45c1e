/*
 * Runs a text script against a running host, one command a line, and stops at the first line that
 * fails. RunFile loads the text, RunText cuts it into lines, Run skips blanks and comments, and
 * Execute finds the handler in kCommands and passes it a Call. Handlers that point at a node go
 * through Target and Reach, so the host's own hit test decides whether the node can be used. The
 * held pointer is the state carried between lines: a press lasts until a release, the next click,
 * press or drag, or the end of the run.
 */
#include "engine/host/app/play_script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/assets/picture.h"
#include "engine/host/app/app_host.h"
#include "engine/host/app/screenshot.h"
#include "engine/input/event_system.h"
#include "engine/input/key_names.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

constexpr int kDragSteps = 8;

// Dropping '\r' lets scripts with Windows line endings run unchanged.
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

// std::from_chars also reads "inf" and "nan" as numbers, hence the finite check; a NaN would
// otherwise pass the caller's test for negative seconds.
bool ParseNumber(std::string_view s, double& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool ParseCount(std::string_view s, long long& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

// Rounds for display only: 719.6 prints as 720, so a point inside the screen can look as if it
// lies on the edge.
std::string Describe(Vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return buf;
}

// The top-most node that hides `node`: the highest inactive one on its way to the root.
const Node* HidingAncestor(const Node& node) {
  // Climbs all the way to the root and overwrites the result at each inactive node, so the last
  // one written is the highest. Null means that the node and its ancestors are all active
  // themselves.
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
    // Flushed line by line, so the output so far is not lost in a buffer if the process dies
    // later.
    std::fflush(stdout);
  }
}

// Checks run from cheap and certain to the hit test: active, on screen, then reachable. `why` is
// written only on failure, while `point` is set as soon as the node is known to be active, even if
// a later check fails.
bool PlayScript::Reach(AppHost& host, const Node& node, Vec2& point, std::string& why) {
  if (!node.activeInHierarchy()) {
    const Node* hider = HidingAncestor(node);
    why = hider == &node || !hider ? "inactive" : "inactive (" + hider->Path() + " is inactive)";
    return false;
  }
  point = EventSystem::CentreOnScreen(node);
  // Written as a negated "inside" test so that a NaN coordinate, for which each comparison is
  // false, counts as outside. The far edges are excluded: at width 1280, x = 1279.5 is in and 1280
  // is out.
  if (!(point.x >= 0 && point.y >= 0 && point.x < Screen::width && point.y < Screen::height)) {
    why = "outside the screen at " + Describe(point);
    return false;
  }
  if (host.events().Reaches(node, point)) return true;
  // Not reachable: find out why, most specific first.
  const Node* top = host.events().RaycastTop(point);
  // Something else takes the pointer at this point. The mask and canvas group are looked at only
  // when the ray finds nothing at all.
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

// Does nothing when no pointer is held, so callers need not check first. The up event goes to the
// point remembered from the press, even if the target has moved since, and one frame runs so that
// the game can react.
void PlayScript::Release(AppHost& host) {
  if (!held_) return;
  held_ = false;
  host.events().PointerUp(heldAt_);
  host.Tick();
}

// One command line being run: what its handler works with.
struct PlayScript::Call {
  // Being nested in PlayScript, this type may use its private members, and the free handler
  // functions reach the held pointer and the output through it. It holds references and a view
  // into the line, so it must not outlive Execute.
  PlayScript& script;
  AppHost& host;
  std::string_view args;  // the line after the command's name, trimmed
  std::string& error;

  // Returns false so that a handler can set the reason and leave in one statement.
  bool Fail(std::string why) {
    error = std::move(why);
    return false;
  }
  bool Held() const { return script.held_; }
  void Hold(Vec2 at) {
    script.held_ = true;
    script.heldAt_ = at;
  }
  void Release() { script.Release(host); }
  void Say(std::string_view text) const { script.Say(text); }
  const std::filesystem::path& screenshotDir() const { return script.screenshotDir; }
};

namespace {

using Call = PlayScript::Call;

// The node at `path` and the point where a click on it lands; false (with the
// reason in the call's error) when there is none or it cannot be reached.
bool Target(Call& c, std::string_view path, Node*& node, Vec2& point) {
  if (path.empty()) return c.Fail("a path is needed");
  node = c.host.scene().FindPath(path);
  // Here the path as typed is quoted, as there is no node to ask; the message below uses the
  // node's own full path.
  if (!node) return c.Fail("no node at " + std::string(path));
  std::string why;
  if (!PlayScript::Reach(c.host, *node, point, why)) return c.Fail("cannot reach " + node->Path() + ": " + why);
  return true;
}

void RunFrames(AppHost& host, long long frames) {
  // A quit request ends the wait early and is not a failure; Run then stops before the next
  // command.
  for (long long i = 0; i < frames && !host.quitRequested(); ++i) host.Tick();
}

bool Wait(Call& c) {
  // The frame count is rounded up after taking off a tiny amount, so that division error adds no
  // extra frame: a quotient of 30.0000001 gives 30 frames, 30.5 gives 31, and 0 seconds gives
  // none.
  double seconds = 0;
  if (!ParseNumber(c.args, seconds) || seconds < 0) return c.Fail("wait needs seconds (a number, 0 or more)");
  // Whole frames of the virtual clock; a duration ends on the frame it names.
  RunFrames(c.host, static_cast<long long>(std::ceil(seconds / VirtualClock::kFrame - 1e-6)));
  return true;
}

bool Frames(Call& c) {
  long long n = 0;
  if (!ParseCount(c.args, n)) return c.Fail("frames needs a count (0 or more)");
  RunFrames(c.host, n);
  return true;
}

// Pointer down on the target, then up at once (click) or held (press); one frame.
bool PointerOn(Call& c, bool hold) {
  // Must come before the lookup: releasing runs a frame, in which the game may move or destroy the
  // node that a path names.
  c.Release();
  Node* node = nullptr;
  Vec2 p;
  if (!Target(c, c.args, node, p)) return false;
  c.host.events().PointerMove(p);
  c.host.events().PointerDown(p);
  if (hold) c.Hold(p);
  else c.host.events().PointerUp(p);
  // For a click, down and up have both been sent by now, so the game sees them within one frame.
  c.host.Tick();
  return true;
}

bool Click(Call& c) { return PointerOn(c, false); }
bool Press(Call& c) { return PointerOn(c, true); }

bool Release(Call& c) {
  // Unlike the silent release inside other commands, the script's own command fails when nothing
  // is held, which exposes a line out of place.
  if (!c.Held()) return c.Fail("nothing is pressed");
  c.Release();
  return true;
}

bool Drag(Call& c) {
  // Released before the target is looked up, as in PointerOn, because the release runs a frame.
  c.Release();
  std::string_view head;
  // The numbers are peeled off the end, so the path may contain spaces: "Canvas/My List 0 -120"
  // gives dy -120, then dx 0, then the path "Canvas/My List". With a word missing, part of the
  // path lands in dx and fails to parse.
  const std::string_view dyText = LastWord(c.args, head);
  std::string_view path;
  const std::string_view dxText = LastWord(head, path);
  double dx = 0, dy = 0;
  if (!ParseNumber(dxText, dx) || !ParseNumber(dyText, dy)) return c.Fail("drag needs PATH DX DY (layout units, y up)");
  Node* node = nullptr;
  Vec2 from;
  if (!Target(c, path, node, from)) return false;
  // Layout units of the target's canvas to screen pixels.
  const Canvas* canvas = RootCanvasOf(*node);
  // With a scale factor of 1.5, a dx of 100 moves the pointer 150 pixels. A node without a root
  // canvas is dragged in plain pixels.
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  const Vec2 delta{static_cast<float>(dx) * scale, static_cast<float>(dy) * scale};
  EventSystem& events = c.host.events();
  events.PointerMove(from);
  events.PointerDown(from);
  c.host.Tick();
  // One frame per move lets the game follow the drag. With the frame after the press and the one
  // after the release, a drag takes 10 frames. The last move has fraction 1, so the pointer goes
  // up exactly where it already is.
  for (int i = 1; i <= kDragSteps; ++i) {
    events.PointerMove(from + delta * (static_cast<float>(i) / kDragSteps));
    c.host.Tick();
  }
  events.PointerUp(from + delta);
  c.host.Tick();
  return true;
}

bool Key(Call& c) {
  if (c.args.empty()) return c.Fail("key needs a name (escape, return, ...)");
  c.host.events().KeyDown(NormalizeKeyName(c.args));
  c.host.Tick();
  return true;
}

bool Type(Call& c) {
  // The text was trimmed when the line was split, so spaces at either end do not reach the game;
  // spaces inside do.
  c.host.events().TextInput(c.args);
  c.host.Tick();
  return true;
}

bool Focus(Call& c) {
  if (c.args != "lost" && c.args != "gained") return c.Fail("focus needs lost or gained");
  // No frame is run here, unlike in the other input commands, so add a `frames` line where the
  // game needs time to react.
  c.host.SetFocus(c.args == "gained");
  return true;
}

// A resize while playing, as the player drags the window's edge; one frame.
bool Window(Call& c) {
  // ParseCount lets 0 through, hence the separate lower bound. The upper bound equals
  // kMaxWindowSide in command_line.cpp; keep the two in step.
  const size_t x = c.args.find_first_of("xX");
  long long w = 0, h = 0;
  if (x == std::string_view::npos || !ParseCount(c.args.substr(0, x), w) || !ParseCount(c.args.substr(x + 1), h) ||
      w < 1 || h < 1 || w > 16384 || h > 16384)
    return c.Fail("window needs WIDTHxHEIGHT, such as 1600x600");
  c.host.Resize(static_cast<int>(w), static_cast<int>(h));
  c.host.Tick();
  return true;
}

bool Screenshot(Call& c) {
  if (c.args.empty()) return c.Fail("screenshot needs a file");
  std::filesystem::path file{std::string(c.args)};
  // An absolute path is used as it is, and with no directory set a relative one is left to the
  // working directory.
  if (file.is_relative() && !c.screenshotDir().empty()) file = c.screenshotDir() / file;
  auto picture = c.host.Capture();
  if (!picture) return c.Fail("the screen cannot be read back");
  // WriteScreenshot is given the call's error string directly, so this path returns false without
  // Fail.
  if (!WriteScreenshot(*picture, file, c.error)) return false;
  c.Say("screenshot " + file.string());
  return true;
}

bool ExpectActive(Call& c, const Node& node, bool want) {
  if (node.activeInHierarchy() == want) return true;
  std::string why = node.Path() + " is " + (want ? "inactive" : "active");
  // An ancestor is named only when the node was expected to be active and something above it is
  // the cause; if the node itself is the highest inactive one, the first sentence says enough.
  if (const Node* hider = want ? HidingAncestor(node) : nullptr; hider && hider != &node)
    why += " (" + hider->Path() + " is inactive)";
  return c.Fail(std::move(why));
}

bool ExpectText(Call& c, const Node& node, std::string_view want) {
  const Text* text = node.GetComponent<Text>();
  // Falls back to a text below the node, so a path to a button can check its label. The comparison
  // is exact, including case and spaces.
  if (!text) text = node.GetComponentInChildren<Text>(true);
  if (!text) return c.Fail(node.Path() + " has no text");
  if (text->text == want) return true;
  return c.Fail(node.Path() + " shows \"" + text->text + "\", expected \"" + std::string(want) + "\"");
}

bool ExpectPicture(Call& c, const Node& node, std::string_view want) {
  const Image* image = node.GetComponent<Image>();
  if (!image) return c.Fail(node.Path() + " has no image");
  const std::string shown = image->sprite ? image->sprite->name() : std::string("nothing");
  // The sprite must exist, so "picture=nothing" does not match an empty image although the message
  // uses that word for it.
  if (image->sprite && shown == want) return true;
  return c.Fail(node.Path() + " shows picture \"" + shown + "\", expected \"" + std::string(want) + "\"");
}

bool Expect(Call& c) {
  std::string_view path;
  std::string_view what;
  // Looked for before splitting by words, because the expected text may contain spaces:
  // "Canvas/Title text=Hello World" gives the path "Canvas/Title" and "text=Hello World". The
  // first match counts, so the text may itself contain " text=". Other expectations are the last
  // word, so a picture name with a space cannot be matched.
  const size_t textAt = c.args.find(" text=");
  if (textAt != std::string_view::npos) {
    path = Trim(c.args.substr(0, textAt));
    what = c.args.substr(textAt + 1);
  } else {
    what = LastWord(c.args, path);
  }
  if (path.empty())
    return c.Fail("expect needs PATH and active, inactive, exists, missing, text=TEXT or picture=NAME");
  const Node* node = c.host.scene().FindPath(path);
  // Tested before the null check below, since for this expectation alone a missing node is the
  // success.
  if (what == "missing") {
    if (node) return c.Fail("expected nothing at " + std::string(path) + ", found " + node->Path());
    return true;
  }
  if (!node) return c.Fail("no node at " + std::string(path));
  if (what == "exists") return true;
  if (what == "active" || what == "inactive") return ExpectActive(c, *node, what == "active");
  if (what.starts_with("text=")) return ExpectText(c, *node, what.substr(5));
  if (what.starts_with("picture=")) return ExpectPicture(c, *node, what.substr(8));
  return c.Fail("unknown expectation \"" + std::string(what) + "\"");
}

bool LogLine(Call& c) {
  c.Say(c.args);
  return true;
}

// Every command by name (docs/play-scripts.md describes them). A handler runs
// with the rest of the line in Call::args and returns false with Call::Fail's
// reason when the line fails.
struct Command {
  std::string_view name;
  bool (*run)(Call&);
};
constexpr Command kCommands[] = {
    {"wait", Wait},
    {"frames", Frames},
    {"click", Click},
    {"press", Press},
    {"release", Release},
    {"drag", Drag},
    {"key", Key},
    {"type", Type},
    {"focus", Focus},
    {"window", Window},
    {"screenshot", Screenshot},
    {"expect", Expect},
    {"log", LogLine},
};

}  // namespace

bool PlayScript::Execute(std::string_view line, AppHost& host, std::string& error) {
  std::string_view rest;
  const std::string_view name = FirstWord(line, rest);
  // `rest` is a view into `line`, so the line's storage must last until the handler returns.
  Call call{*this, host, rest, error};
  for (const Command& command : kCommands)
    if (command.name == name) return command.run(call);
  error = "unknown command \"" + std::string(name) + "\"";
  return false;
}

PlayScriptResult PlayScript::Run(const std::vector<std::string>& lines, AppHost& host) {
  PlayScriptResult result;
  held_ = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trim(lines[i]);
    if (line.empty() || line.front() == '#') continue;
    // Once the game asks to quit, the remaining lines are skipped and the result stays ok, so
    // expectations after that point are not checked.
    if (host.quitRequested()) break;
    std::string error;
    if (!Execute(line, host, error)) {
      result.ok = false;
      // Counts blank and comment lines too, so the number matches the script as seen in an editor.
      result.line = static_cast<int>(i + 1);
      result.message = "line " + std::to_string(i + 1) + ": " + std::string(line) + ": " + error;
      break;
    }
  }
  // Reached after a failure as well, so the host is not left with the pointer down.
  Release(host);
  return result;
}

PlayScriptResult PlayScript::RunText(std::string_view text, AppHost& host) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    // With no newline left, find gives npos and the minimum turns it into the text's end. "a\nb"
    // yields [0,1) and [2,3), then start is 4 and the loop ends. A final newline adds one empty
    // line, which Run skips.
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
  // fread returns 0 both at the end of the file and on an error, so the flag tells them apart, and
  // it must be read before the file is closed.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return {false, 0, "cannot read the play script " + file.string()};
  return RunText(text, host);
}

}  // namespace eng
