/*
 * Drives music, short sounds and the touch effect from one component that other code reaches
 * through _instance. Awake hooks button presses and the music event, then starts OpenAudio; until
 * that sequence sets audioReady_, PlayEffect and SetBGSwitch do nothing. InsClickPtc must have
 * built the effect before Update reacts to a press, and each press then stops the running
 * TouchEffect sequence and starts a new one on the same nodes.
 */
#include "game/core/common_object.h"

#include <iterator>
#include <type_traits>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/base/event_center.h"
#include "game/core/loader.h"
#include "game/data/common_data.h"

namespace orl {

namespace {
constexpr const char* kMusicClip = "Audio/bgm";
constexpr const char* kEffectLayout = "Effect/clickPtc";
// By SoundEffect: Tap, Wear, Save, Photo.
constexpr const char* kSoundClips[] = {"Audio/sfx_tap", "Audio/sfx_wear", "Audio/sfx_save", "Audio/sfx_photo"};
// PlayEffect and OpenAudio index both arrays by the same number, so their lengths must match.
static_assert(std::size(kSoundClips) == std::extent_v<decltype(CommonObject::sounds)>);

}  // namespace

// Silent when no CommonObject exists or the music switch is off, so the one switch governs the
// short sounds too.
void PlaySound(SoundEffect effect) {
  CommonObject* player = CommonObject::_instance;
  if (player && CommonData::Instance().GameData().MusicSwitch()) player->PlayEffect(effect);
}

void CommonObject::PlayEffect(SoundEffect effect) {
  if (audioReady_) sounds[static_cast<int>(effect)].Play();
}

void CommonObject::Awake() {
  _instance = this;
  eng::Button::onAnyPress = [](const eng::Button&) { PlaySound(SoundEffect::Tap); };
  EventCenter::AddListener(EventType::Music, this, &CommonObject::SetBGSwitch);
  eng::StartSequence(*this, OpenAudio());
}

eng::Sequence CommonObject::OpenAudio() {
  for (int i = 0; i < kAudioDelayFrames; ++i) co_await eng::NextFrame{};
  co_await eng::EndOfFrame{};
  eng::Audio::Init();
  if (!music.Load(kMusicClip)) eng::LogWarning(std::string("no music clip \"") + kMusicClip + "\"");
  for (size_t i = 0; i < std::size(kSoundClips); ++i)
    if (!sounds[i].Load(kSoundClips[i])) eng::LogWarning(std::string("no sound clip \"") + kSoundClips[i] + "\"");
  music.SetLoop(true);
  // Set once the clips have been tried, and before SetBGSwitch, which would otherwise return early
  // and leave the music silent.
  audioReady_ = true;
  SetBGSwitch(CommonData::Instance().GameData().MusicSwitch());
}

void CommonObject::OnDestroy() {
  EventCenter::RemoveListener(EventType::Music, this, &CommonObject::SetBGSwitch);
  // If a newer instance has already run Awake, the press hook and _instance belong to it and must
  // survive this one's destruction.
  if (_instance == this) eng::Button::onAnyPress = nullptr;
  music.Stop();
  if (_instance == this) _instance = nullptr;
}

void CommonObject::SetBGSwitch(bool on) {
  if (!audioReady_) return;  // OpenAudio applies the switch once the device is open
  if (on) {
    if (!music.IsPlaying()) music.Play();
  } else {
    music.Stop();
  }
}

void CommonObject::SetPausedForAd(bool paused) {
  // Only playing music is paused and only paused music resumes, so an ad shown while the music is
  // switched off does not start it.
  if (paused && music.IsPlaying()) music.Pause();
  else if (!paused && music.isPaused()) music.Resume();
}

void CommonObject::InsClickPtc(eng::Node& parent) {
  auto layout = LoaderManager::Instance().loader().LoadPrefab(kEffectLayout);
  if (!layout) {
    eng::LogError(std::string("no layout \"") + kEffectLayout + "\"");
    return;
  }
  eng::Node* root = eng::Layouts::Instantiate(*layout, parent);
  effectRoot = root;
  if (eng::Node* n = root->Find("img_1")) ring = n->GetComponent<eng::Image>();
  if (eng::Node* n = root->Find("img_2")) flash = n->GetComponent<eng::Image>();
  // Ring and flash are found by name, but sparks by position: children from index 2 on that have
  // an image.
  sparks.clear();
  for (size_t i = 2; i < root->childCount(); ++i)
    if (auto* img = root->child(i)->GetComponent<eng::Image>()) sparks.emplace_back(img);
  const float h = static_cast<float>(eng::Screen::height);
  root->rect().SetPosition({h, h, 0});  // out of view until the first touch
}

void CommonObject::SetActive(bool on) {
  if (effectRoot) effectRoot->SetActive(on);
}

void CommonObject::Update() {
  if (!eng::Input::GetMouseButtonDown(0) || !effectRoot) return;
  // Left running, the previous sequence would wake from its waits and fade the images of the new
  // touch.
  eng::StopSequence(effectSequence);
  effectSequence = eng::StartSequence(*this, TouchEffect());
}

eng::Sequence CommonObject::TouchEffect() {
  if (!ring) co_return;
  // Tweens of the images (fades) and of their nodes (moves, scales) alike.
  auto rewind = [](eng::Image& img) {
    // Rewinding comes before killing, because a killed tween can no longer bring its target back
    // to the starting value.
    eng::DORewind(img);
    eng::DOKill(img);
    eng::DORewind(img.node());
    eng::DOKill(img.node());
  };
  rewind(*ring);
  if (flash) rewind(*flash);
  for (auto& s : sparks)
    if (s) rewind(*s);

  eng::Node& root = *effectRoot;
  const eng::Camera* camera = eng::Camera::main();
  if (camera) {
    eng::Vec3 p = camera->ScreenToWorldPoint(eng::Input::mousePosition);
    p.z = 0;
    root.rect().SetPosition(p);
  }
  for (auto& s : sparks) {
    if (!s) continue;
    eng::Node& n = s->node();
    n.rect().SetLocalPosition({0, 0, 0});
    s->color = eng::Color::White();
    const float scale = eng::Random::Range(0.3f, 1.0f);
    n.rect().SetLocalScale({scale, scale, 1});
    const float degrees = static_cast<float>(eng::Random::Range(0, 360));
    // The spark's up vector rotated about z.
    const eng::Vec2 up = eng::Affine::TRS({}, n.rect().localRotationZ() + degrees, {1, 1}).ApplyVector({0, 1});
    // At a total angle of 180 degrees up becomes (0, -1), so a distance of 200 sends the spark to
    // local (0, -200).
    const float distance = static_cast<float>(eng::Random::Range(150, 250));
    eng::DOLocalMove(n, eng::Vec3{up * distance, 0}, 1.2f);
  }
  ring->node().rect().SetPosition(root.rect().position());
  ring->node().rect().SetLocalScale({0.5f, 0.5f, 0});
  ring->color = {1, 1, 1, 0.5f};
  eng::DOScale(ring->node(), 1.0f, 1.0f);
  if (flash) {
    flash->node().rect().SetLocalScale({0, 0, 0});
    flash->color = eng::Color::White();
    eng::DOScale(flash->node(), 1.0f, 1.0f);
  }
  // Ring and flash fade from 0.7 s to 1.0 s, ending together with their scaling; the sparks fade
  // from 0.85 s to 1.0 s, before their 1.2 s flight is over.
  co_await eng::Seconds{0.7f};
  if (ring) eng::DOFade(*ring, 0, 0.3f);
  if (flash) eng::DOFade(*flash, 0, 0.3f);
  co_await eng::Seconds{0.15f};
  for (auto& s : sparks)
    if (s) eng::DOFade(*s, 0, 0.15f);
}

}  // namespace orl
