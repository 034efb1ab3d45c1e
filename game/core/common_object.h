#pragma once
// The scene component that plays the background music and the short sounds,
// and draws the touch effect: a ring, a flash and sparks flying out where the
// pointer goes down (with a tap sound when that is on a button).
#include <vector>

#include "engine/assets/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/time/sequence.h"
#include "game/core/sound_effects.h"

namespace eng {
class Camera;
class Image;
class Node;
}  // namespace eng

namespace orl {

class CommonObject : public eng::Component {
 public:
  static inline CommonObject* _instance = nullptr;

  eng::AudioSource music;
  // The short sounds, by SoundEffect.
  eng::SoundClip sounds[4];
  eng::Handle<eng::Node> effectRoot;
  eng::Handle<eng::Image> ring;
  eng::Handle<eng::Image> flash;
  std::vector<eng::Handle<eng::Image>> sparks;
  eng::SequenceHandle effectSequence;

  // Creates the touch effect under `parent` (once, at start-up).
  void InsClickPtc(eng::Node& parent);
  // Shows or hides the whole touch effect (hidden while a photo is taken).
  void SetActive(bool on);
  // Plays or stops the background music.
  void SetBGSwitch(bool on);
  // The music pauses while a full-screen ad plays.
  void SetPausedForAd(bool paused);
  // Plays a short sound, music switch or not (PlaySound asks the switch).
  void PlayEffect(SoundEffect effect);

  // The audio device opens a few frames after start-up, once the title screen
  // is on screen: probing for a device can take a tenth of a second.
  static constexpr int kAudioDelayFrames = 10;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  eng::Sequence TouchEffect();
  eng::Sequence OpenAudio();
  bool audioReady_ = false;
};

}  // namespace orl
