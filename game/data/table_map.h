#pragma once
// A loaded table: rows by key, iterated in the order they were added (the file's order).
//
// Reading a key that is not there is a content error, as a missing table row is bad data;
// rows are only added through try_emplace / insert_or_assign, never by reading.
#include <cstddef>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/base/content_error.h"

namespace orl {

template <class K, class V>
class TableMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  TableMap() = default;
  explicit TableMap(std::string source) : source_(std::move(source)) {}

  // The resource the rows came from, named in lookup errors ("Table/deploy_book").
  const std::string& Source() const { return source_; }
  void SetSource(std::string source) { source_ = std::move(source); }

  iterator begin() { return rows_.begin(); }
  iterator end() { return rows_.end(); }
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }

  void clear() {
    rows_.clear();
    index_.clear();
  }

  bool contains(const K& key) const { return index_.find(key) != index_.end(); }

  iterator find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? rows_.end() : rows_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  const_iterator find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? rows_.end() : rows_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }

  // The row of `key`; a ContentError naming the table and the key when there is none.
  V& at(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) ThrowMissing(key);
    return rows_[it->second].second;
  }
  const V& at(const K& key) const {
    auto it = index_.find(key);
    if (it == index_.end()) ThrowMissing(key);
    return rows_[it->second].second;
  }
  // Same as at(): reading never inserts.
  V& operator[](const K& key) { return at(key); }
  const V& operator[](const K& key) const { return at(key); }

  // Adds the row at the end unless the key is present; the bool tells which happened.
  std::pair<iterator, bool> try_emplace(K key, V value) {
    auto found = index_.find(key);
    if (found != index_.end()) return {rows_.begin() + static_cast<std::ptrdiff_t>(found->second), false};
    index_.emplace(key, rows_.size());
    rows_.emplace_back(std::move(key), std::move(value));
    return {rows_.end() - 1, true};
  }

  // Replaces the row of `key` in place, or adds it at the end.
  iterator insert_or_assign(K key, V value) {
    auto [it, added] = try_emplace(key, value);
    if (!added) it->second = std::move(value);
    return it;
  }

  // Removes the row of `key`; later rows keep their order.
  bool erase(const K& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    const std::size_t at_index = found->second;
    index_.erase(found);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(at_index));
    for (auto& [k, i] : index_) {
      if (i > at_index) --i;
    }
    return true;
  }

 private:
  [[noreturn]] void ThrowMissing(const K& key) const {
    std::string problem;
    if constexpr (std::is_same_v<K, std::string>) {
      problem = "no row with stringID \"" + key + "\"";
    } else {
      problem = "no row with ID " + std::to_string(key);
    }
    throw ContentError(source_.empty() ? std::string("table") : source_, problem);
  }

  std::string source_;
  std::vector<value_type> rows_;
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace orl
