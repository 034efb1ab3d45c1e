#pragma once
// Table resources replaced by texts of a test; every other path reads the
// built content. Install it after the game harness (which resets the tables'
// source) and before the frames that read the tables.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "game/data/table_manager.h"

namespace orl::testing {

class TableOverrides {
 public:
  TableOverrides() {
    TableManager::Instance().SetTextSource([this](std::string_view path) -> std::optional<std::string> {
      if (auto it = texts_.find(path); it != texts_.end()) return it->second;
      return eng::Resources::LoadText(path);
    });
  }
  ~TableOverrides() {
    if (TableManager::HasInstance()) TableManager::Instance().SetTextSource({});
  }
  TableOverrides(const TableOverrides&) = delete;
  TableOverrides& operator=(const TableOverrides&) = delete;

  // `path` reads as a table of these record lines.
  void Set(std::string path, const std::vector<std::string>& rows) {
    std::string text = "[";
    for (size_t i = 0; i < rows.size(); ++i) text += "\n" + rows[i] + (i + 1 < rows.size() ? "," : "");
    texts_[std::move(path)] = text + "\n]";
  }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace orl::testing
