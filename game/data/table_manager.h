#pragma once
// Loads configuration tables into typed records.
//
//   TableManager::Instance().LoadTable("Table/deploy_book", data.BookTable);  // by ID
//   TableManager::Instance().LoadTable("Table/global", data.GlobalTable);     // by stringID
//   TableManager::Instance().LoadTable("Table/passcontent", rows);            // in file order
//
// Rows are added to what the container already holds. A missing resource, a line that is
// not a record of T, or a key the container already has is a ContentError, and then the
// container is left exactly as it was.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/base/singleton.h"
#include "game/base/content_error.h"
#include "game/data/record_reader.h"
#include "game/data/table_lines.h"
#include "game/data/table_map.h"

namespace orl {

class TableManager : public SingleTon<TableManager> {
 public:
  // Gives the text of a resource path, or nothing when there is none.
  using TextSource = std::function<std::optional<std::string>(std::string_view path)>;

  // Tables come from the engine's resources unless a source is set (tests, tools).
  void SetTextSource(TextSource source) { source_ = std::move(source); }

  // Key = the record's ID.
  template <class T>
  void LoadTable(std::string_view resource, TableMap<int, T>& into) {
    ParseTable(resource, LoadText(resource), into);
  }
  // Key = the record's stringID.
  template <class T>
  void LoadTable(std::string_view resource, TableMap<std::string, T>& into) {
    ParseTable(resource, LoadText(resource), into);
  }
  // In file order.
  template <class T>
  void LoadTable(std::string_view resource, std::vector<T>& into) {
    ParseTable(resource, LoadText(resource), into);
  }

  // The same, from table text already in hand; `source` names it in errors.
  template <class T, class K>
  static void ParseTable(std::string_view source, std::string_view text, TableMap<K, T>& into);
  template <class T>
  static void ParseTable(std::string_view source, std::string_view text, std::vector<T>& into);

  // Every record of the text in file order, with its line number.
  template <class T>
  static std::vector<std::pair<int, T>> ReadRecords(std::string_view source, std::string_view text);

  // The text of a table resource; a ContentError when it does not exist.
  std::string LoadText(std::string_view resource) const;
  // Every record of a table resource in file order, with its line number.
  template <class T>
  std::vector<std::pair<int, T>> LoadRecords(std::string_view resource) const {
    return ReadRecords<T>(resource, LoadText(resource));
  }

 private:
  TextSource source_;
};

template <class T>
std::vector<std::pair<int, T>> TableManager::ReadRecords(std::string_view source,
                                                         std::string_view text) {
  std::vector<std::pair<int, T>> records;
  ForEachTableRecord(source, text, [&](int line, const nlohmann::json& object) {
    records.emplace_back(line, ReadRecord<T>(object, RecordPlace{source, line}));
  });
  return records;
}

template <class T, class K>
void TableManager::ParseTable(std::string_view source, std::string_view text, TableMap<K, T>& into) {
  static_assert(std::is_same_v<K, int> || std::is_same_v<K, std::string>,
                "tables are keyed by ID (int) or stringID (string)");
  auto records = ReadRecords<T>(source, text);
  auto key_of = [](const T& record) -> const K& {
    if constexpr (std::is_same_v<K, int>) {
      return record.ID;
    } else {
      return record.stringID;
    }
  };
  auto describe = [](const K& key) {
    if constexpr (std::is_same_v<K, int>) {
      return "duplicate key " + std::to_string(key);
    } else {
      return "duplicate key \"" + key + "\"";
    }
  };
  // Check every key before adding any, so a failed load adds nothing.
  TableMap<K, int> seen;
  for (const auto& [line, record] : records) {
    if (into.contains(key_of(record)) || !seen.try_emplace(key_of(record), line).second) {
      throw ContentError(source, line, describe(key_of(record)));
    }
  }
  if (into.Source().empty()) into.SetSource(std::string(source));
  for (auto& [line, record] : records) {
    K key = key_of(record);
    into.try_emplace(std::move(key), std::move(record));
  }
}

template <class T>
void TableManager::ParseTable(std::string_view source, std::string_view text, std::vector<T>& into) {
  auto records = ReadRecords<T>(source, text);
  into.reserve(into.size() + records.size());
  for (auto& [line, record] : records) into.push_back(std::move(record));
}

}  // namespace orl
