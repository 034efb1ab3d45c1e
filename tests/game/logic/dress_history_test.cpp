// The undo history on its own: steps, the redo branch, the depth limit.
#include "game/dress/dress_history.h"

#include <gtest/gtest.h>

namespace orl {
namespace {

// Builds looks that differ in one item id, so a single number names a whole look, and walks them
// with Undo and Redo. Both hand back the look that becomes current, or nothing at the end of the
// history, where the current look stays. Recording goes on from wherever undoing stopped, and
// Clear leaves no current look at all.
DressLook Look(int32_t item) { return {1001, {item}, std::nullopt}; }

TEST(DressHistory, FirstLookStartsTheHistoryAndEachChangeIsAStep) {
  DressHistory history;
  EXPECT_FALSE(history.Undo());
  history.Record(Look(1));
  EXPECT_FALSE(history.CanUndo()) << "the look the doll opened with is no step";
  history.Record(Look(1));
  EXPECT_FALSE(history.CanUndo()) << "the same look again is no step";
  history.Record(Look(2));
  history.Record(Look(3));
  EXPECT_EQ(history.Undo(), Look(2));
  EXPECT_EQ(history.Undo(), Look(1));
  EXPECT_FALSE(history.Undo());
  EXPECT_EQ(history.current(), Look(1));
  EXPECT_EQ(history.Redo(), Look(2));
  EXPECT_EQ(history.Redo(), Look(3));
  EXPECT_FALSE(history.Redo());
}

TEST(DressHistory, ANewChangeDropsWhatWasUndone) {
  DressHistory history;
  for (int i = 1; i <= 3; ++i) history.Record(Look(i));
  history.Undo();
  history.Undo();
  history.Record(Look(9));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo(), Look(1));
  // Redo then undo again returns the same looks: no step is lost going back and forth.
  EXPECT_EQ(history.Redo(), Look(9));
  EXPECT_EQ(history.Undo(), Look(1));
}

TEST(DressHistory, KeepsTheNewestStepsBeyondItsDepth) {
  static_assert(DressHistory::kSteps >= 100);
  DressHistory history;
  const int changes = static_cast<int>(DressHistory::kSteps) + 50;
  for (int i = 0; i <= changes; ++i) history.Record(Look(i));
  int undone = 0;
  std::optional<DressLook> last;
  while (auto look = history.Undo()) {
    last = look;
    ++undone;
  }
  EXPECT_EQ(undone, static_cast<int>(DressHistory::kSteps));
  // The loop records looks 0 to kSteps + 50. Going back kSteps steps from the newest ends on look
  // 50, so looks 0 to 49 have dropped out.
  EXPECT_EQ(last, Look(changes - static_cast<int>(DressHistory::kSteps)));
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.current());
}

}  // namespace
}  // namespace orl
