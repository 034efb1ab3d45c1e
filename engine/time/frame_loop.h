#pragma once
// The frame loop: one Tick is one frame, in this order
//   1. input hook (the host pumps events; the event system dispatches)
//   2. Start (first time) and Update of every active component
//   3. sequences waiting for the next frame, for seconds or for a condition resume
//   4. timers fire, then the registered updaters run (the tween manager)
//   5. LateUpdate of every active component
//   6. render hook
//   7. sequences waiting for the end of the frame resume
//   8. end-of-frame hook (the host flushes preferences), then destroyed objects
//      are released
// The loop owns nothing; it drives a scene with time from a clock.
#include <functional>
#include <vector>

#include "engine/time/clock.h"

namespace eng {

class Scene;
class Component;

enum class FrameStage { Idle, Input, Update, Sequences, Timers, LateUpdate, Render, EndOfFrame, Release };

class FrameLoop {
 public:
  // Starts a fresh time line (Time::Reset). Both must outlive the loop.
  FrameLoop(Scene& scene, Clock& clock);

  std::function<void()> onInput;
  std::function<void()> onRender;
  std::function<void()> onEndOfFrame;

  void Tick();
  void RunFrames(int frames);
  // Frames until at least `seconds` of unscaled time have passed.
  void RunFor(double seconds);

  Scene& scene() const { return scene_; }

  // The stage the running frame is in (Idle between frames).
  static FrameStage stage() { return stage_; }

  // Step-4 participants outside this module (the tween manager registers
  // itself when first used). Registering the same function twice is harmless.
  using Updater = void (*)();
  static void RegisterUpdater(Updater fn);

 private:
  void RunComponents(bool late);

  Scene& scene_;
  Clock& clock_;
  std::vector<Component*> active_;  // reused every frame
  static inline FrameStage stage_ = FrameStage::Idle;
};

}  // namespace eng
