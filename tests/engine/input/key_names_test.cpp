// Chorded key names: what the hosts record and what a hand-written name reads as.
#include "engine/input/key_names.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(KeyNames, ChordsNameTheirModifiersInOneOrder) {
  EXPECT_EQ(ChordName({}, "escape"), "escape");
  EXPECT_EQ(ChordName({.ctrl = true}, "z"), "ctrl+z");
  EXPECT_EQ(ChordName({.ctrl = true, .shift = true}, "z"), "ctrl+shift+z");
  EXPECT_EQ(ChordName({.ctrl = true, .alt = true, .shift = true}, "y"), "ctrl+alt+shift+y");
  EXPECT_EQ(ChordName({.shift = true}, "tab"), "shift+tab");
}

TEST(KeyNames, HandWrittenNamesReadAsTheHostRecordsThem) {
  const struct {
    const char* written;
    const char* recorded;
  } cases[] = {
      {"ctrl+z", "ctrl+z"},
      {"Ctrl+Z", "ctrl+z"},
      {"shift+ctrl+z", "ctrl+shift+z"},
      {"control+y", "ctrl+y"},
      {"alt+shift+ctrl+a", "ctrl+alt+shift+a"},
      {"Escape", "escape"},
      {"+", "+"},
      {"ctrl++", "ctrl++"},
      // Not a chord: a word before "+" that is no modifier leaves the name as written.
      {"keypad+", "keypad+"},
      {"fn+z", "fn+z"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeKeyName(c.written), c.recorded) << c.written;
}

}  // namespace
}  // namespace eng
