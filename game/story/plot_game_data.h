#pragma once
// The story's tables (the dialogue lines, the speakers, the chapters), the
// lines grouped by chapter, and the one piece of story state: the auto-play
// switch, which the line on screen watches.
#include <functional>
#include <map>
#include <vector>

#include "game/base/singleton.h"
#include "game/data/records.h"
#include "game/data/table_map.h"

namespace orl {

class PlotGameData : public SingleTon<PlotGameData> {
 public:
  // "Table/content" as loaded.
  TableMap<int, PlotJsonItem> content{"Table/content"};
  // Chapter id -> its lines, in table order (a chapter without lines has no entry).
  std::map<int, std::vector<PlotJsonItem>> Dic_PlotlevelItem;
  TableMap<int, PlotCharacter> Dic_PlotCharacte{"Table/character"};
  TableMap<int, PlotLevelData> Dic_PlotLevelData{"Table/passcontent"};
  // Called whenever IsAuto is set; the line on screen installs itself here.
  std::function<void()> DialogIsAutoCallBack;

  // Loads the three tables and groups the lines, once per run: later calls
  // keep what is loaded. A table that fails to load leaves everything empty,
  // so a later call tries again.
  void LoadTables();
  void Init() { LoadTables(); }
  bool loaded() const { return loaded_; }

  // Auto-play: lines advance by themselves. Off at start, not persisted.
  bool IsAuto() const { return isAuto_; }
  // Stores the value, logs it, then tells the line on screen, if any.
  void SetIsAuto(bool on);

 private:
  bool loaded_ = false;
  bool isAuto_ = false;
};

}  // namespace orl
