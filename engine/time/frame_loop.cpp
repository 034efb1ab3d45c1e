#include "engine/time/frame_loop.h"

#include <stdexcept>
#include <string>

#include "engine/scene/log.h"
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/time/sequence.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"

namespace eng {
namespace {

std::vector<FrameLoop::Updater>& Updaters() {
  static std::vector<FrameLoop::Updater> list;
  return list;
}

}  // namespace

FrameLoop::FrameLoop(Scene& scene, Clock& clock) : scene_(scene), clock_(clock) {
  Time::Reset();
}

void FrameLoop::RegisterUpdater(Updater fn) {
  auto& list = Updaters();
  if (std::find(list.begin(), list.end(), fn) == list.end()) list.push_back(fn);
}

void FrameLoop::RunComponents(bool late) {
  scene_.CollectActiveComponents(active_);
  for (Component* c : active_) {
    // Earlier components may have destroyed or disabled this one meanwhile;
    // its memory lives until the end of the frame, so the check is safe.
    if (!c->isAlive() || !c->isActiveAndEnabled()) continue;
    // An error in one component abandons its call only; the frame goes on.
    try {
      if (late) {
        c->LateUpdate();
      } else {
        c->RunStartIfNeeded();
        if (c->isAlive() && c->isActiveAndEnabled()) c->Update();
      }
    } catch (const std::exception& e) {
      LogError(std::string(late ? "LateUpdate" : "Update") + " of " + c->node().Path() + ": " + e.what());
    }
  }
}

void FrameLoop::Tick() {
  // Back to Idle even when a hook throws, so the next frame starts clean.
  struct Idle {
    ~Idle() { FrameLoop::stage_ = FrameStage::Idle; }
  } idle;
  const double delta = clock_.Advance();
  Time::BeginFrame(delta, clock_.Now());

  stage_ = FrameStage::Input;
  if (onInput) onInput();

  stage_ = FrameStage::Update;
  RunComponents(false);

  stage_ = FrameStage::Sequences;
  detail::SequenceScheduler::Get().ResumeFrameWaiters();

  stage_ = FrameStage::Timers;
  detail::TimerQueue::Get().FireDue();
  for (Updater fn : Updaters()) fn();

  stage_ = FrameStage::LateUpdate;
  RunComponents(true);

  stage_ = FrameStage::Render;
  if (onRender) onRender();

  stage_ = FrameStage::EndOfFrame;
  detail::SequenceScheduler::Get().ResumeEndOfFrameWaiters();
  if (onEndOfFrame) onEndOfFrame();

  stage_ = FrameStage::Release;
  scene_.ReleaseDestroyed();
}

void FrameLoop::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Tick();
}

void FrameLoop::RunFor(double seconds) {
  const double end = Time::unscaledTimeAsDouble() + seconds - kTimeEpsilon;
  while (Time::unscaledTimeAsDouble() < end) Tick();
}

}  // namespace eng
