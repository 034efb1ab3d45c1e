#pragma once
// A seeded monkey: random player input on a running game, for hunting crashes,
// sanitizer reports and errors that no script thought of. Each step is one
// action over whatever is on screen, then a few frames:
//   a tap on a control the pointer can reach (most steps, so that it gets past
//   the prompts and buttons that lead from screen to screen), a tap, drag or
//   hold anywhere, the wheel, a key, typed text, focus lost and regained, or
//   a resize of the window.
// The same seed on the same game gives the same run. Every screen reached is
// noted by name: the children of the root canvases, "(Clone)" left off.
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace eng {

class AppHost;
class Node;

struct MonkeyReport {
  long long frames = 0;
  long long actions = 0;
  long long quitsRefused = 0;        // the game asked to end and the monkey played on
  std::set<std::string> screens;     // every screen seen open
  std::vector<std::string> errors;   // error lines of the log, in order
  explicit operator bool() const { return errors.empty(); }
};

class Monkey {
 public:
  Monkey(AppHost& host, std::uint32_t seed);

  // Plays until `frames` frames have run, or sooner once `enough` (when set)
  // says so after a step. Errors logged meanwhile are collected (and still
  // reach the log); the run goes on after them.
  MonkeyReport Run(long long frames);
  std::function<bool(const MonkeyReport&)> enough;

  // Called every so many frames with the report so far (progress lines).
  std::function<void(const MonkeyReport&)> progress;
  long long progressEvery = 100000;
  // Draws every so many frames, for a host that does not draw each frame
  // itself (AppOptions::drawFrames off); 0: never.
  int drawEvery = 0;

 private:
  void Step();
  void Frames(long long n);
  int Below(int n);  // uniform in [0, n)
  bool Chance(int percent) { return Below(100) < percent; }
  Vec2 AnyPoint();
  // A reachable control's click point; false when none is on screen.
  bool AnyControl(Vec2& point);
  void Tap(Vec2 at);
  void Drag(Vec2 from, Vec2 delta, int steps);
  void Hold(Vec2 at, int frames);
  void Key();
  void Type();
  void Focus();
  void Resize();
  void NoteScreens();

  AppHost& host_;
  std::mt19937 random_;
  MonkeyReport report_;
  long long frameLimit_ = 0;
  std::vector<Node*> controls_;  // reused while looking for a control
  std::map<std::string, int> taps_;  // taps so far by the control's path
};

}  // namespace eng
