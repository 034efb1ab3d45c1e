#include "engine/assets/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/assets/resources.h"
#include "engine/scene/log.h"

namespace eng {
namespace {

struct AudioState {
  std::optional<bool> available;  // unset until Init()
  uint64_t nextId = 1;
  uint64_t streamOwner = 0;       // id of the source whose music is in the stream
};

AudioState& State() {
  static AudioState state;
  return state;
}

// The clip file of a resource path: Resources/<path>.ogg, else .wav; empty when neither.
std::string ClipFile(std::string_view path) {
  if (!Resources::IsSafePath(path)) return {};
  for (const char* ext : {".ogg", ".wav"}) {
    std::filesystem::path candidate = Resources::ResourcesDir() / std::filesystem::path(path);
    candidate += ext;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

#if defined(__unix__)
// While a missing device is probed, the sound libraries under SDL (ALSA, for
// one) print their own complaints straight to standard error; the one line
// Init writes says it all.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }

 private:
  int saved_ = -1;
};
#else
struct QuietStandardError {};
#endif

}  // namespace

struct AudioSource::Music {
  explicit Music(Mix_Music* m) : mix(m) {}
  ~Music() { Mix_FreeMusic(mix); }
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;
  Mix_Music* mix;

  // Null when the file cannot be loaded.
  static std::unique_ptr<Music> Load(const std::string& file) {
    Mix_Music* m = Mix_LoadMUS(file.c_str());
    return m ? std::make_unique<Music>(m) : nullptr;
  }
};

bool Audio::Init() {
  AudioState& s = State();
  if (s.available) return *s.available;
  bool ok;
  {
    const QuietStandardError quiet;
    ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      ok = false;
    }
  }
  if (ok) {
    Mix_Init(MIX_INIT_OGG);
  } else {
    LogWarning(std::string("audio: no output device (") + SDL_GetError() + "); music is silent");
  }
  s.available = ok;
  return ok;
}

void Audio::Quit() {
  AudioState& s = State();
  if (s.available.value_or(false)) {
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.available.reset();
  s.streamOwner = 0;
}

bool Audio::Available() { return State().available.value_or(false); }

AudioSource::AudioSource() : id_(State().nextId++) {}

AudioSource::~AudioSource() {
  Stop();
  FreeMusic();
}

bool AudioSource::OwnsStream() const { return State().streamOwner == id_; }

void AudioSource::FreeMusic() {
  if (music_) {
    if (OwnsStream() && Audio::Available()) Mix_HaltMusic();
    music_.reset();
  }
}

bool AudioSource::Load(std::string_view path) {
  Stop();
  FreeMusic();
  clip_.clear();
  file_ = ClipFile(path);
  if (file_.empty()) return false;
  if (Audio::Available()) {
    music_ = Music::Load(file_);
    if (!music_) {
      LogWarning("audio: cannot load " + file_ + ": " + Mix_GetError());
      file_.clear();
      return false;
    }
  }
  clip_ = std::string(path);
  return true;
}

void AudioSource::Play() {
  if (clip_.empty()) return;
  playing_ = true;
  paused_ = false;
  State().streamOwner = id_;
  if (!Audio::Available()) return;
  if (!music_) music_ = Music::Load(file_);  // loaded before the device opened
  if (music_) {
    Mix_HaltMusic();
    if (Mix_PlayMusic(music_->mix, loop_ ? -1 : 1) != 0) {
      LogWarning("audio: cannot play " + file_ + ": " + Mix_GetError());
    }
  }
}

void AudioSource::Stop() {
  if (OwnsStream()) {
    if (Audio::Available()) Mix_HaltMusic();
    State().streamOwner = 0;
  }
  playing_ = false;
  paused_ = false;
}

void AudioSource::Pause() {
  if (!IsPlaying() || paused_) return;
  paused_ = true;
  if (Audio::Available()) Mix_PauseMusic();
}

void AudioSource::Resume() {
  if (!paused_) return;
  paused_ = false;
  if (OwnsStream() && Audio::Available()) Mix_ResumeMusic();
}

void AudioSource::SetLoop(bool loop) {
  if (loop_ == loop) return;
  loop_ = loop;
  // The stream's loop count is fixed when it starts: restart a playing clip so the
  // change is heard (background music is set up before it plays, so this is rare).
  if (IsPlaying()) Play();
}

struct SoundClip::Chunk {
  explicit Chunk(Mix_Chunk* c) : mix(c) {}
  ~Chunk() { Mix_FreeChunk(mix); }
  Chunk(const Chunk&) = delete;
  Chunk& operator=(const Chunk&) = delete;
  Mix_Chunk* mix;
};

SoundClip::SoundClip() = default;
SoundClip::~SoundClip() = default;

bool SoundClip::Load(std::string_view path) {
  chunk_.reset();
  clip_.clear();
  file_ = ClipFile(path);
  if (file_.empty()) return false;
  clip_ = std::string(path);
  return true;
}

void SoundClip::Play() {
  if (clip_.empty()) return;
  ++plays_;
  if (!Audio::Available()) return;
  // Loaded on first use, once the device is open.
  if (!chunk_)
    if (Mix_Chunk* c = Mix_LoadWAV(file_.c_str())) chunk_ = std::make_unique<Chunk>(c);
  // With every channel busy this one is left out rather than cutting another short.
  if (chunk_) Mix_PlayChannel(-1, chunk_->mix, 0);
}

bool AudioSource::IsPlaying() const {
  if (!playing_ || paused_ || !OwnsStream()) return false;
  if (music_ && Audio::Available() && !Mix_PlayingMusic()) return false;
  return true;
}

}  // namespace eng
