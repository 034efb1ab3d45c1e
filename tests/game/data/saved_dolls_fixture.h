#pragma once
// A fresh data directory with the preference store, the save files and the
// player progress on it, for tests of the saved dolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/preference_store.h"
#include "engine/scene/log.h"
#include "game/data/common_data.h"
#include "game/data/local_data_manager.h"
#include "game/data/saved_dolls.h"
#include "tests/engine/host/temp_dir.h"

namespace orl::test {

// The engine log's messages while it lives.
class LogLines {
 public:
  LogLines() : old_(eng::SetLogSink([this](eng::LogLevel, std::string_view m) { lines.emplace_back(m); })) {}
  ~LogLines() { eng::SetLogSink(std::move(old_)); }
  std::vector<std::string> lines;

 private:
  eng::LogSink old_;
};

class SavedDollsFixture : public testing::Test {
 protected:
  void SetUp() override { StartRun(); }
  void TearDown() override {
    eng::PreferenceStore::SetShared(nullptr);
    CommonData::ResetInstance();
    LocalDataManager::ResetInstance();
  }

  // What a start of the game does with the data directory: fresh fronts on the
  // files as they are, leftovers cleared.
  void StartRun() {
    eng::PreferenceStore::SetShared(nullptr);
    CommonData::ResetInstance();
    LocalDataManager::ResetInstance();
    eng::PreferenceStore::SetShared(std::make_unique<eng::PreferenceStore>(dir_ / "prefs.txt"));
    LocalDataManager::Instance().SetDataDirectory(dir_.path());
    ClearLeftoverSaveFiles();
  }

  const std::filesystem::path& Dir() const { return dir_.path(); }
  std::filesystem::path DollFile(int n) const { return dir_.path() / "BodyDir" / DollFileName(n); }

  static LocalRoleData Doll(int n, std::string name = {}) {
    LocalRoleData d;
    d.SaveNameID = n;
    d.BodyColor = 1 + n % 3;
    d.HairColor = "A0B0C0";
    d.NickName = name.empty() ? "doll " + std::to_string(n) : name;
    return d;
  }
  // Writes `record` under file number `n`, whatever number the record carries.
  void WriteDollFile(int n, const LocalRoleData& record) {
    std::filesystem::create_directories(dir_.path() / "BodyDir");
    std::ofstream(DollFile(n), std::ios::binary) << SerializeLocalData(record);
  }
  std::vector<std::string> DollDirFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir_.path() / "BodyDir", ec))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The counter as a later run reads it from the disk.
  std::optional<std::int32_t> CounterOnDisk() const {
    return eng::PreferenceStore(dir_ / "prefs.txt").GetInt("BodySaveSum");
  }

 private:
  eng::test::TempDir dir_;
};

}  // namespace orl::test
