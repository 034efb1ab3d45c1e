#pragma once
// A look: what the doll of the dress screen wears, as plain data. The undo
// history keeps looks, a random look and a look code are turned into one, and
// putting a look on changes the doll at once (no wear steps).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orl {

class DressItem;

struct DressLook {
  int32_t body = 0;
  // Everything else worn, in ascending id order.
  std::vector<int32_t> items;
  // Hair colour digits RRGGBB, or none (the hair untinted).
  std::optional<std::string> hairColor;

  bool operator==(const DressLook&) const = default;
};

// What the doll wears now (the worn-item registry and the doll's hair colour).
DressLook CurrentLook();

// Dresses the doll in `look` at once: items it lacks come off, its items go on
// (the body replaced), the hair takes its colour. Ids without a catalogue
// button are passed over.
void PutOnLook(const DressLook& look);

// The catalogue's buttons the player can dress from: shown (owned or revealed)
// and not a take-off button, the body's included.
std::vector<const DressItem*> OwnedItems();

// Whether every id of `look` is an owned item (the body a body, the others not).
bool OwnsLook(const DressLook& look);

}  // namespace orl
