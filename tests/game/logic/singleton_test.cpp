/*
 * Checks that a front is made on first use, kept until it is reset and replaceable by a given
 * instance, and that the registry can empty the scene's fronts or all of them. Destructors add a
 * word to one shared list, which is how the order of destruction becomes visible. Fronts outlive a
 * single test, so each test begins and ends with resets.
 */
#include "game/base/singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orl {
namespace {

struct Front : SingleTon<Front> {
  int value = 0;
};

TEST(SingleTon, SameInstanceUntilResetThenFresh) {
  Front::ResetInstance();
  EXPECT_FALSE(Front::HasInstance());
  Front& first = Front::Instance();
  first.value = 5;
  EXPECT_EQ(&Front::Instance(), &first);
  EXPECT_EQ(Front::Instance().value, 5);

  Front::ResetInstance();
  EXPECT_EQ(Front::Instance().value, 0) << "a fresh instance after writing empty";

  auto replacement = std::make_unique<Front>();
  replacement->value = 9;
  Front* raw = replacement.get();
  Front::SetInstance(std::move(replacement));
  EXPECT_EQ(&Front::Instance(), raw);
  EXPECT_EQ(Front::Instance().value, 9);
  Front::ResetInstance();
}

// A function-local static is built on first use, so the destructors can write to it at any point
// of a test.
std::vector<std::string>& Destroyed() {
  static std::vector<std::string> names;
  return names;
}

struct ProcessFront : SingleTon<ProcessFront> {
  ~ProcessFront() { Destroyed().push_back("process"); }
};
struct SceneFront : SingleTon<SceneFront> {
  // Marks the front for ResetScene; ProcessFront declares no life and survives that call.
  static constexpr SingletonLife kLife = SingletonLife::Scene;
  ~SceneFront() { Destroyed().push_back("scene"); }
};
// Reads another front while it goes: the registry must cope with a slot added meanwhile.
struct LateReader : SingleTon<LateReader> {
  ~LateReader() {
    Destroyed().push_back("late");
    Front::Instance().value = 1;
  }
};

TEST(SingletonRegistry, SceneReloadEmptiesOnlySceneFrontsAndResetAllEmptiesEveryFrontNewestFirst) {
  SingletonRegistry::ResetAll();
  // Cleared after ResetAll, which may itself destroy fronts that write here.
  Destroyed().clear();
  ProcessFront::Instance();
  SceneFront::Instance();

  SingletonRegistry::ResetScene();
  EXPECT_EQ(Destroyed(), std::vector<std::string>{"scene"});
  EXPECT_TRUE(ProcessFront::HasInstance());
  EXPECT_FALSE(SceneFront::HasInstance());

  Destroyed().clear();
  SceneFront::Instance();
  LateReader::Instance();
  SingletonRegistry::ResetAll();
  // Newest first: the front made last goes first.
  EXPECT_EQ(Destroyed(), (std::vector<std::string>{"late", "scene", "process"}));
  EXPECT_FALSE(ProcessFront::HasInstance());
  EXPECT_FALSE(SceneFront::HasInstance());
  EXPECT_FALSE(LateReader::HasInstance());
  // LateReader's destructor used Front during the reset, so it is emptied here for the next test.
  Front::ResetInstance();
}

}  // namespace
}  // namespace orl
