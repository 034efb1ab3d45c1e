#include "engine/input/key_names.h"

#include <cctype>

namespace eng {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Sets the flag of `word` when it names a modifier.
bool ReadModifier(const std::string& word, KeyModifiers& held) {
  if (word == "ctrl" || word == "control") return held.ctrl = true;
  if (word == "alt") return held.alt = true;
  if (word == "shift") return held.shift = true;
  return false;
}

}  // namespace

std::string ChordName(KeyModifiers held, std::string_view key) {
  std::string name;
  if (held.ctrl) name += "ctrl+";
  if (held.alt) name += "alt+";
  if (held.shift) name += "shift+";
  name += key;
  return name;
}

std::string NormalizeKeyName(std::string_view name) {
  const std::string lower = Lower(name);
  // The last "+" separates the key; a trailing "+" is the plus key itself.
  size_t split = lower.size() > 1 ? lower.rfind('+', lower.size() - 2) : std::string::npos;
  if (split == std::string::npos) return lower;
  KeyModifiers held;
  size_t start = 0;
  while (start < split) {
    const size_t end = lower.find('+', start);
    if (!ReadModifier(lower.substr(start, end - start), held)) return lower;  // not a chord: as written
    start = end + 1;
  }
  return ChordName(held, std::string_view(lower).substr(split + 1));
}

}  // namespace eng
