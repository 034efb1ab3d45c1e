#pragma once
// Boots the real game headless on the virtual clock, with the built content
// and a fresh data directory, for tests that drive it frame by frame.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/host/app/app_host.h"
#include "engine/host/app/play_script.h"
#include "engine/host/directories.h"
#include "engine/host/preference_store.h"
#include "engine/host/system_language.h"
#include "engine/input/event_system.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_loop.h"
#include "engine/ui/text.h"
#include "game/boot/game_boot.h"
#include "game/boot/game_host.h"
#include "game/data/const_class.h"

namespace orl::testing {

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("orlaine-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Prepares `dataDir` as a player's install is once the first-run prompts are
// behind it: the age question answered, the tutorial guide done, the rating
// prompt offered. Scripts and tests of other screens start from there.
inline void PassFirstRunPrompts(const std::filesystem::path& dataDir) {
  eng::PreferenceStore store(dataDir / eng::PreferenceStore::kFileName);
  store.SetInt(ConstClass::Age, 1);
  store.SetInt(ConstClass::FirstSelectAge, 1);  // inverted: answered
  store.SetString(ConstClass::AgeGroup, "12");
  store.SetInt(ConstClass::GuideFinished, 1);
  store.SetInt(ConstClass::RatePromptShown, 1);
  if (!store.Flush()) throw std::runtime_error("cannot prepare " + dataDir.string());
}

class GameHarness {
 public:
  // `dataDir` empty: a fresh temporary one. The game boots unless told not to.
  // `window`: the screen's size in pixels.
  explicit GameHarness(std::filesystem::path dataDir = {}, bool boot = true,
                       eng::SystemLanguage language = eng::SystemLanguage::English,
                       std::pair<int, int> window = {1920, 1080}) {
    dataDir_ = dataDir.empty() ? temp_.path() : dataDir;
    eng::Resources::SetContentRoot(ORLAINE_CONTENT_DIR);
    eng::Directories::Configure(dataDir_, dataDir_ / "Pictures");
    eng::SetSystemLanguageOverride(language);
    ResetGameState();
    eng::AppOptions options;
    options.headless = true;
    options.width = window.first;
    options.height = window.second;
    options.virtualClock = true;
    options.drawFrames = false;  // screenshots draw on demand
    host_ = std::make_unique<eng::AppHost>(options);
    if (!host_->Init()) throw std::runtime_error("host: " + host_->error());
    if (boot) AttachGameToHost(*host_);
  }
  ~GameHarness() {
    host_.reset();
    ResetGameState();
    eng::SetSystemLanguageOverride(std::nullopt);
  }

  eng::AppHost& host() { return *host_; }
  eng::Scene& scene() { return host_->scene(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) host_->Tick();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
  eng::Node* Find(const std::string& path) { return scene().FindPath(path); }

  // Runs play-script lines; the failure, or an empty string when every line held.
  std::string Play(const std::string& lines) {
    eng::PlayScript script;
    const auto result = script.RunText(lines, *host_);
    return result ? std::string() : result.message;
  }
  // A click as the player makes it, through the hit test (then one frame).
  std::string Click(const std::string& path) { return Play("click " + path + "\n"); }
  // The text of the node at `path`, or "<none>".
  std::string TextAt(const std::string& path) {
    eng::Node* node = Find(path);
    return node && node->GetComponent<eng::Text>() ? node->GetComponent<eng::Text>()->text : "<none>";
  }
  bool Active(const std::string& path) {
    eng::Node* node = Find(path);
    return node && node->activeInHierarchy();
  }

 private:
  TempDir temp_;
  std::filesystem::path dataDir_;
  std::unique_ptr<eng::AppHost> host_;
};

}  // namespace orl::testing
