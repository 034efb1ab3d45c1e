#pragma once
// Lookup in a registry of weak handles: the entry under `key`, or null when
// there is none or its object is gone.
namespace orl {

template <class Map>
auto* LookupHandle(const Map& map, const typename Map::key_type& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second.Get();
}

}  // namespace orl
