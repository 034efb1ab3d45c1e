#pragma once
// Names of chorded keys: the key's own name ("z", "escape", "tab") after the
// modifiers held with it, always in the order ctrl, alt, shift and joined by
// "+": "ctrl+z", "ctrl+shift+z", "shift+tab". A key pressed alone keeps its
// plain name, so "escape" stays "escape".
#include <string>
#include <string_view>

namespace eng {

struct KeyModifiers {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

// The chord's name; `key` is used as it is (the hosts give lower-case names).
std::string ChordName(KeyModifiers held, std::string_view key);

// A chord written by hand ("Shift+Ctrl+Z", "control+y") in the form the hosts
// record: lower case, modifiers in the fixed order, "control" read as "ctrl".
// A name without "+" is only lower-cased; "+" on its own is the plus key.
std::string NormalizeKeyName(std::string_view name);

}  // namespace eng
