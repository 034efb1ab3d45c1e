/*
 * Plays random input on a running host for a limited number of frames and reports what it met. Run
 * hooks the log and calls Step until the limit; Step picks one action by a weighted roll. Time
 * passes only through Frames, which is where the limit, drawing, refused quits and screen sampling
 * are handled, so they apply in the middle of a gesture too. The choices share one generator, so
 * adding or moving a draw changes the rest of a seeded run. Run resets the report, but the
 * generator and the tap counts carry over to a later Run.
 */
#include "engine/host/app/monkey.h"

#include <algorithm>
#include <array>

#include "engine/host/app/app_host.h"
#include "engine/host/app/play_script.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/canvas.h"
#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace eng {
namespace {

constexpr std::string_view kClone = "(Clone)";

// Keys a player reaches for, Escape first among them (the way out of everything).
constexpr std::array<std::string_view, 12> kKeys = {"escape", "escape", "escape", "return", "backspace", "tab",
                                                    "left",   "right",  "up",     "down",   "space",     "a"};

// Typed texts: plain, accented, CJK, emoji, control characters and a long run.
const std::array<std::string, 7> kTexts = {"a",  "Hello", "éàü ß", "你好，世界", "\xF0\x9F\x98\x80\xF0\x9F\x8E\x80",
                                           "\t\r\n", std::string(300, 'x')};

struct Shape {
  int width, height;
};
constexpr std::array<Shape, 8> kShapes = {
    {{1280, 720}, {1024, 768}, {1600, 600}, {1080, 1920}, {1920, 1080}, {640, 360}, {320, 1000}, {2400, 900}}};

// Asks for the handler interfaces, not for concrete widget classes, so a new kind of component
// counts as soon as it implements one of the three.
bool IsControl(const Node& node) {
  for (const auto& c : node.components()) {
    Component* component = c.get();
    if (!component->isAlive() || !component->enabled()) continue;
    if (dynamic_cast<IPointerClickHandler*>(component) || dynamic_cast<IPointerDownHandler*>(component) ||
        dynamic_cast<IBeginDragHandler*>(component))
      return true;
  }
  return false;
}

// An inactive node cuts off its whole subtree, but a control's children are still visited, as
// controls can nest. The pointers are raw, so the list must be refilled once the tree may have
// changed.
void CollectControls(Node& node, std::vector<Node*>& out) {
  if (!node.activeSelf()) return;
  if (IsControl(node)) out.push_back(&node);
  for (const auto& child : node.children()) CollectControls(*child, out);
}

// The children of every root canvas: the screens, windows and prompts open now.
void CollectScreens(const Node& node, std::set<std::string>& out) {
  if (!node.activeSelf()) return;
  // The walk stops at the first canvas on each branch, so canvases nested inside it do not add
  // screens of their own. "Popup(Clone)" is noted as "Popup".
  if (node.GetComponent<Canvas>()) {
    for (const auto& child : node.children()) {
      if (!child->activeSelf()) continue;
      std::string name = child->name();
      if (name.ends_with(kClone)) name.resize(name.size() - kClone.size());
      out.insert(std::move(name));
    }
    return;
  }
  for (const auto& child : node.children()) CollectScreens(*child, out);
}

}  // namespace

Monkey::Monkey(AppHost& host, std::uint32_t seed) : host_(host), random_(seed) {}

// `n` must be at least 1: with 0 the range would be 0 to -1, which the distribution does not
// allow.
int Monkey::Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

MonkeyReport Monkey::Run(long long frames) {
  report_ = MonkeyReport{};
  frameLimit_ = frames;
  LogSink previous;
  // The sink forwards to the one it replaces, which is known only once SetLogSink returns, hence
  // the capture by reference. As it refers to a local and to `this`, the old sink must be put back
  // before Run returns.
  previous = SetLogSink([this, &previous](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) report_.errors.emplace_back(message);
    if (previous) previous(level, message);
    else LogToStandardError(level, message);
  });
  // Notes the starting screens, which even a run of very few frames then reports.
  NoteScreens();
  while (report_.frames < frameLimit_ && !(enough && enough(report_))) Step();
  SetLogSink(std::move(previous));
  return report_;
}

void Monkey::Frames(long long n) {
  // Stops at the run's limit as well as at `n`: a hold of 60 frames with 10 left runs 10, and its
  // caller still sends the pointer up.
  for (long long i = 0; i < n && report_.frames < frameLimit_; ++i) {
    host_.Tick();
    ++report_.frames;
    if (drawEvery > 0 && report_.frames % drawEvery == 0) host_.Capture();
    if (host_.quitRequested()) {
      host_.CancelQuit();
      ++report_.quitsRefused;
    }
    // Sampled every eighth frame, so a screen open for less time than that can go unrecorded.
    if (report_.frames % 8 == 0) NoteScreens();
    if (progress && progressEvery > 0 && report_.frames % progressEvery == 0) progress(report_);
  }
}

Vec2 Monkey::AnyPoint() {
  // The lower bound of 1 keeps Below's argument valid when the screen has no size.
  return {static_cast<float>(Below(std::max(1, Screen::width))), static_cast<float>(Below(std::max(1, Screen::height)))};
}

bool Monkey::AnyControl(Vec2& point) {
  controls_.clear();
  CollectControls(host_.scene().root(), controls_);
  // A few draws among them (most controls on a screen are covered by its window
  // or scrolled away); of those that can be reached, the one tapped least so
  // far, so that the run moves on to the buttons that lead elsewhere.
  std::string best;
  int bestTaps = 0;
  for (int tries = 0, reached = 0; tries < 48 && reached < 8 && !controls_.empty(); ++tries) {
    const std::size_t pick = static_cast<std::size_t>(Below(static_cast<int>(controls_.size())));
    std::string why;
    Vec2 at;
    if (PlayScript::Reach(host_, *controls_[pick], at, why)) {
      ++reached;
      std::string path = controls_[pick]->Path();
      // A path not seen before starts at 0. The strict comparison keeps the earlier draw on a tie:
      // with counts 3, 1, 1 the second wins.
      const int taps = taps_[path];
      if (best.empty() || taps < bestTaps) {
        best = std::move(path);
        bestTaps = taps;
        point = at;
      }
    }
    // Overwriting the pick with the last entry and shrinking the list draws without repeats and
    // without shifting the rest.
    controls_[pick] = controls_.back();
    controls_.pop_back();
  }
  if (best.empty()) return false;
  // Only the winner is counted, and at the time it is chosen, so controls picked for a drag or a
  // hold count as well.
  ++taps_[best];
  return true;
}

void Monkey::Tap(Vec2 at) {
  EventSystem& events = host_.events();
  events.PointerMove(at);
  events.PointerDown(at);
  if (Chance(20)) Frames(1);  // some taps straddle a frame
  events.PointerUp(at);
}

void Monkey::Drag(Vec2 from, Vec2 delta, int steps) {
  EventSystem& events = host_.events();
  events.PointerMove(from);
  events.PointerDown(from);
  Frames(1);
  for (int i = 1; i <= steps; ++i) {
    // Each point is worked out from the start, not added to the last one, so rounding does not
    // build up. `steps` must be positive for any move to be sent.
    events.PointerMove(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  events.PointerUp(from + delta);
}

void Monkey::Hold(Vec2 at, int frames) {
  EventSystem& events = host_.events();
  events.PointerMove(at);
  events.PointerDown(at);
  Frames(frames);
  events.PointerUp(at);
}

void Monkey::Key() {
  const std::string_view key = kKeys[static_cast<std::size_t>(Below(int(kKeys.size())))];
  host_.events().KeyDown(key);
  // Now and then the back key twice, as a player leaving the game presses it.
  if (key == "escape" && Chance(30)) {
    Frames(2 + Below(20));
    host_.events().KeyDown(key);
  }
}

void Monkey::Type() { host_.events().TextInput(kTexts[static_cast<std::size_t>(Below(int(kTexts.size())))]); }

void Monkey::Focus() {
  host_.SetFocus(false);
  Frames(1 + Below(30));
  host_.SetFocus(true);
}

void Monkey::Resize() {
  if (Chance(50)) {
    const Shape s = kShapes[static_cast<std::size_t>(Below(int(kShapes.size())))];
    host_.Resize(s.width, s.height);
  } else {
    host_.Resize(100 + Below(2400), 100 + Below(2400));
  }
}

void Monkey::Step() {
  ++report_.actions;
  Vec2 point;
  // The bounds below are running totals out of 100: under 55 is 55%, 55 to 62 is 8%, 63 to 71 is
  // 9%. Changing one weight means shifting the bounds after it.
  const int roll = Below(100);
  if (roll < 55) {
    if (AnyControl(point)) Tap(point);
    else Tap(AnyPoint());
  } else if (roll < 63) {
    Tap(AnyPoint());
  } else if (roll < 72) {
    // `point` is read only when AnyControl has returned true and filled it; otherwise a random
    // point is used.
    const Vec2 from = Chance(60) && AnyControl(point) ? point : AnyPoint();
    const Vec2 to = AnyPoint();
    Drag(from, (to - from) * (Chance(50) ? 0.2f : 1.0f), 2 + Below(12));
  } else if (roll < 77) {
    Hold(Chance(70) && AnyControl(point) ? point : AnyPoint(), 5 + Below(120));
  } else if (roll < 80) {
    const Vec2 at = AnyPoint();
    host_.events().PointerMove(at);
    // Gives whole wheel steps from -5 to 5, with 0 among them.
    host_.events().Wheel({0, static_cast<float>(Below(11) - 5)});
  } else if (roll < 87) {
    Key();
  } else if (roll < 90) {
    Type();
  } else if (roll < 92) {
    Focus();
  } else if (roll < 94) {
    Resize();
  } else {
    Frames(Below(180));  // time for sequences, timers and countdowns to run out
  }
  // At least one frame per step. Without it, Run's loop could spin on steps that use no frames and
  // never near its limit.
  Frames(1 + Below(6));
}

void Monkey::NoteScreens() { CollectScreens(host_.scene().root(), report_.screens); }

}  // namespace eng
