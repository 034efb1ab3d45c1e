#pragma once
// A fresh preference store in a temporary directory for each test, with the
// fronts built on it reset, so nothing leaks between tests.
#include <gtest/gtest.h>

#include "engine/host/preference_store.h"
#include "game/base/event_center.h"
#include "game/data/prefs_data.h"
#include "tests/engine/host/temp_dir.h"

namespace orl::test {

class PrefsFixture : public testing::Test {
 protected:
  void SetUp() override {
    eng::PreferenceStore::SetShared(std::make_unique<eng::PreferenceStore>(File()));
    EventCenter::Clear();
  }
  void TearDown() override {
    eng::PreferenceStore::SetShared(nullptr);
    EventCenter::Clear();
  }

  std::filesystem::path File() const { return dir_ / "prefs.txt"; }
  eng::PreferenceStore& Store() { return eng::PreferenceStore::Shared(); }
  // What a later run would find: flush, then read the file afresh.
  eng::PreferenceStore Reopened() {
    Store().Flush();
    return eng::PreferenceStore(File());
  }

 private:
  eng::test::TempDir dir_;
};

}  // namespace orl::test
