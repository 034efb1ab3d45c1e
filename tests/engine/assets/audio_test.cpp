/*
 * Runs the same playback checks under SDL's dummy driver and under a driver name that doesn't
 * exist, because sources and clips must keep the same state whether or not a device opens. Audio
 * and Resources hold process-wide state, so the fixture resets both around each test and writes
 * its own clips to a scratch content root. The last test stands apart: it captures standard error
 * while Init fails to find a device.
 */
#include "engine/assets/audio.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/assets/resources.h"
#include "tests/engine/assets/asset_fixtures.h"

namespace eng {
namespace {

// A mono 16-bit PCM WAV of `samples` samples of a square wave.
std::string Wav(int samples) {
  // Writes the low byte first by shifting, so the file is the same whatever the byte order of the
  // host.
  auto le32 = [](std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
  };
  auto le16 = [](std::string& s, uint16_t v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
  };
  std::string w = "RIFF";
  // The RIFF size leaves out the first 8 bytes: 88200 samples give 36 + 176400 = 176436.
  le32(w, uint32_t(36 + samples * 2));
  w += "WAVEfmt ";
  le32(w, 16);
  le16(w, 1);
  le16(w, 1);
  le32(w, 22050);
  le32(w, 22050 * 2);
  le16(w, 2);
  le16(w, 16);
  w += "data";
  le32(w, uint32_t(samples * 2));
  // The level changes every 50 samples, so a full wave takes 100, about 220 Hz at 22050 samples a
  // second. The cast keeps the two's complement bits of -8000.
  for (int i = 0; i < samples; ++i) le16(w, uint16_t((i / 50) % 2 ? 8000 : -8000));
  return w;
}

class AudioTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The driver is chosen before Quit, so that the Init in the test body opens audio anew with this
  // parameter. The good clips last four seconds, long enough to be still playing when the checks
  // run.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    Audio::Quit();
    Resources::SetContentRoot(dir_.path());
    test::WriteFile(dir_ / "Resources/Audio/bgm.wav", Wav(22050 * 4));
    test::WriteFile(dir_ / "Resources/Audio/other.wav", Wav(22050 * 4));
    test::WriteFile(dir_ / "Resources/Audio/broken.wav", "RIFF nonsense");
  }
  // Runs before dir_ is destroyed, so audio is shut down while the clip files still exist.
  void TearDown() override {
    Audio::Quit();
    Resources::SetContentRoot({});
  }
  // The std::string makes this compare text; two char pointers would compare addresses.
  bool HasDevice() const { return std::string(GetParam()) == "dummy"; }
  test::ScratchDir dir_;
};

TEST_P(AudioTest, InitReportsTheDeviceAndRepeatsItsAnswer) {
  EXPECT_EQ(Audio::Init(), HasDevice());
  EXPECT_EQ(Audio::Init(), HasDevice());
  EXPECT_EQ(Audio::Available(), HasDevice());
}

// Walks one source through its states. Paused counts as not playing, and isPaused tells it apart
// from stopped.
TEST_P(AudioTest, PlayStopAndLoopKeepTheirStateWithOrWithoutDevice) {
  Audio::Init();
  AudioSource music;
  ASSERT_TRUE(music.Load("Audio/bgm"));
  EXPECT_EQ(music.clip(), "Audio/bgm");
  EXPECT_FALSE(music.IsPlaying());
  music.SetLoop(true);
  EXPECT_TRUE(music.loop());
  music.Play();
  EXPECT_TRUE(music.IsPlaying());
  music.Pause();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(music.isPaused());
  music.Resume();
  EXPECT_TRUE(music.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  music.Stop();  // stopping twice is harmless
  music.Play();  // and it plays again after a stop
  EXPECT_TRUE(music.IsPlaying());
}

// Music has one stream, and the latest Play owns it. Both sources loop, so a cannot have stopped
// merely by reaching its end.
TEST_P(AudioTest, SecondSourceTakesTheStreamOver) {
  Audio::Init();
  AudioSource a, b;
  ASSERT_TRUE(a.Load("Audio/bgm"));
  ASSERT_TRUE(b.Load("Audio/other"));
  a.SetLoop(true);
  b.SetLoop(true);
  a.Play();
  b.Play();
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_TRUE(b.IsPlaying());
  a.Stop();  // stopping the one that lost the stream leaves the other playing
  EXPECT_TRUE(b.IsPlaying());
}

TEST_P(AudioTest, MissingOrUnsafeClipsDoNotLoadAndDoNotPlay) {
  Audio::Init();
  AudioSource s;
  // Clip names are relative to Resources and carry no extension, so "Audio/bgm.wav" fails although
  // that file exists. The ".." path would leave Resources.
  for (const char* path : {"Audio/none", "../Audio/bgm", "", "Audio/bgm.wav"}) {
    EXPECT_FALSE(s.Load(path)) << path;
    EXPECT_EQ(s.clip(), "") << path;
  }
  s.Play();
  EXPECT_FALSE(s.IsPlaying());
  if (HasDevice()) {
    EXPECT_FALSE(s.Load("Audio/broken"));  // only a real mixer can tell it is not audio
  }
}

// The inner scope ends while the looping source still owns the stream; a new source must then be
// able to take it.
TEST_P(AudioTest, SourceDestroyedWhilePlayingLeavesNothingBehind) {
  Audio::Init();
  {
    AudioSource s;
    ASSERT_TRUE(s.Load("Audio/bgm"));
    s.SetLoop(true);
    s.Play();
  }
  AudioSource next;
  ASSERT_TRUE(next.Load("Audio/other"));
  next.Play();
  EXPECT_TRUE(next.IsPlaying());
}

TEST_P(AudioTest, ShortSoundsPlayOverOneAnotherAndCountWithoutADevice) {
  Audio::Init();
  SoundClip tap, chime;
  ASSERT_TRUE(tap.Load("Audio/bgm"));
  ASSERT_TRUE(chime.Load("Audio/other"));
  tap.Play();
  chime.Play();
  tap.Play();
  // Play counts even when nothing can be heard, but a clip that failed to load stays at 0.
  EXPECT_EQ(tap.plays(), 2u);
  EXPECT_EQ(chime.plays(), 1u);
  if (HasDevice()) {
    // Channel -1 asks SDL_mixer how many channels are playing in total.
    EXPECT_GE(Mix_Playing(-1), 2) << "on channels of their own, at once";
  }
  SoundClip none;
  for (const char* path : {"Audio/none", "../Audio/bgm", ""}) EXPECT_FALSE(none.Load(path)) << path;
  none.Play();
  EXPECT_EQ(none.plays(), 0u);
}

TEST(AudioWithoutSound, AMissingDeviceIsOneLineOfTheLog) {
  // The ALSA back end on a machine without a sound card: alsa-lib complains at
  // length on standard error, which Init keeps to its one line.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  Audio::Quit();
  test::ScratchDir dir;
  const std::string file = (dir / "stderr.txt").string();
  // Empties the buffer first, so that earlier text doesn't land in the capture.
  std::fflush(stderr);
  // Swaps the descriptor itself, since alsa-lib writes to standard error directly. The saved copy
  // is what brings the real one back.
  const int saved = dup(STDERR_FILENO);
  FILE* capture = std::fopen(file.c_str(), "w");
  ASSERT_NE(capture, nullptr);
  dup2(fileno(capture), STDERR_FILENO);
  const bool opened = Audio::Init();
  // Flushes while the descriptor still points at the capture file; later the text would go to the
  // real standard error.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::fclose(capture);
  Audio::Quit();
  if (opened) GTEST_SKIP() << "this machine has a sound device";
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[0] + " / " + lines.back());
  EXPECT_NE(lines[0].find("audio: no output device"), std::string::npos) << lines[0];
}

// The lambda gives the two runs the readable name endings Dummy and NoDevice.
INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, ::testing::Values("dummy", "no_such_audio_driver"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param) == "dummy" ? "Dummy" : "NoDevice"; });

}  // namespace
}  // namespace eng
