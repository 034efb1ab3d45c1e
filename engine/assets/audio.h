#pragma once
// Background music and short sounds. Audio::Init() opens the output device once; on a
// machine without one it logs a single line and every AudioSource and SoundClip stays
// silent while keeping its logical state, so the game behaves the same with or without
// sound.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Audio {
 public:
  // Opens the device; false (and silence from then on) when there is none. Safe to
  // call again: it returns the first outcome until Quit().
  static bool Init();
  static void Quit();
  static bool Available();
};

// One music clip. There is one music stream at a time: playing a source takes
// the stream over from whichever source had it, which then reports not playing.
class AudioSource {
 public:
  AudioSource();
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // A clip by resource path: "Audio/x" -> Resources/Audio/x.ogg, else .wav. False when
  // the path names no clip; with no audio device a clip that exists still loads (silently).
  bool Load(std::string_view path);
  const std::string& clip() const { return clip_; }

  void Play();   // from the start; does nothing without a clip
  void Stop();
  void Pause();  // keeps the position for Resume()
  void Resume();
  void SetLoop(bool loop);
  bool loop() const { return loop_; }
  // True from Play() until Stop() or Pause(), until another source takes the stream, or
  // until a clip that does not loop reaches its end (known only on a real device).
  bool IsPlaying() const;
  bool isPaused() const { return paused_; }

 private:
  struct Music;  // the loaded clip
  bool OwnsStream() const;
  void FreeMusic();

  std::string clip_;
  std::string file_;
  std::unique_ptr<Music> music_;
  uint64_t id_;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
};

// A short sound played over the music; several may sound at once (each Play
// takes a free mixer channel). Without an audio device it stays silent and
// only counts its plays.
class SoundClip {
 public:
  SoundClip();
  ~SoundClip();
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;

  // A clip by resource path, as AudioSource::Load finds it.
  bool Load(std::string_view path);
  const std::string& clip() const { return clip_; }
  void Play();
  uint64_t plays() const { return plays_; }

 private:
  struct Chunk;  // the loaded sound, freed with the clip
  std::string clip_;
  std::string file_;
  std::unique_ptr<Chunk> chunk_;
  uint64_t plays_ = 0;
};

}  // namespace eng
