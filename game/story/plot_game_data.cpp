/*
 * Loads the story tables, groups the dialogue lines by chapter, and passes changes of the
 * auto-play switch to the line on screen.
 */
#include "game/story/plot_game_data.h"

#include <string>
#include <utility>

#include "engine/scene/log.h"
#include "game/data/table_manager.h"

namespace orl {

void PlotGameData::LoadTables() {
  if (loaded_) return;
  TableManager& tables = TableManager::Instance();
  // Filled as locals first, so a load that throws leaves the members and loaded_ unchanged.
  TableMap<int, PlotJsonItem> lines{"Table/content"};
  TableMap<int, PlotCharacter> characters{"Table/character"};
  TableMap<int, PlotLevelData> chapters{"Table/passcontent"};
  tables.LoadTable("Table/content", lines);
  std::map<int, std::vector<PlotJsonItem>> byChapter;
  for (const auto& [id, line] : lines) byChapter[line.passId].push_back(line);
  tables.LoadTable("Table/character", characters);
  tables.LoadTable("Table/passcontent", chapters);

  content = std::move(lines);
  Dic_PlotlevelItem = std::move(byChapter);
  Dic_PlotCharacte = std::move(characters);
  Dic_PlotLevelData = std::move(chapters);
  loaded_ = true;
}

void PlotGameData::SetIsAuto(bool on) {
  // Stored before the callback runs, because the line on screen reads IsAuto() to decide whether
  // to move on.
  isAuto_ = on;
  eng::LogInfo(std::string("story auto-play: ") + (on ? "on" : "off"));
  // A copy: the line told may move on and install the next line in its place.
  if (std::function<void()> told = DialogIsAutoCallBack) told();
}

}  // namespace orl
