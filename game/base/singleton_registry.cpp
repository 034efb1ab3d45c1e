#include "game/base/singleton_registry.h"

#include <cstddef>

namespace orl {

std::vector<SingletonRegistry::Entry>& SingletonRegistry::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

void SingletonRegistry::Add(ResetFn reset, SingletonLife life) { Entries().push_back({reset, life}); }

void SingletonRegistry::Reset(bool sceneOnly) {
  // By index: a destructor may read another singleton and so add its slot.
  for (std::size_t i = Entries().size(); i-- > 0;) {
    const Entry entry = Entries()[i];
    if (!sceneOnly || entry.life == SingletonLife::Scene) entry.reset();
  }
}

void SingletonRegistry::ResetAll() { Reset(false); }

void SingletonRegistry::ResetScene() { Reset(true); }

}  // namespace orl
