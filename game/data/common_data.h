#pragma once
// The process-wide data registry: the configuration tables loaded at start, the
// player's progress, and the little run-time state that screens hand to each other.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/singleton.h"
#include "game/data/game_data.h"
#include "game/data/records.h"
#include "game/data/shared_types.h"
#include "game/data/table_map.h"

namespace orl {

// The global parameter naming the suit the rating prompt rewards.
inline constexpr std::string_view kRateReward = "Raterewards";

class CommonData : public SingleTon<CommonData> {
 public:
  // Emptied when the scene reloads.
  static constexpr SingletonLife kLife = SingletonLife::Scene;

  CommonData();

  // Global parameters, by key ("BGbigId", "DefaultBodyID", ...).
  TableMap<std::string, GlobalJsonObject> GlobalTable{"Table/global"};
  // Per BigEquipType: thumbnail archive and take-off id.
  TableMap<int, PathJsonObject> DressPath{"Table/filepath"};
  // Per RoomMoveType: thumbnail archive.
  TableMap<int, PathJsonObject> RoomPath{"Table/roomfilepath"};
  // Hair and skin colours.
  TableMap<int, ColoObject> BodyColor{"Table/total_color"};
  TableMap<int, SuitJsonObject> SuitTable{"Table/deploy_shopsuit"};
  TableMap<int, BookJsonObject> BookTable{"Table/deploy_book"};
  // Languages by system-language number + 1.
  TableMap<int, LanguageInfoJsonObject> LanguageTable{"Table/default_language"};
  // Texts of the active language (LanguageManager).
  TableMap<int, LanguageJsonObject> LanguageData{"language texts"};
  // The clothing catalogue.
  TableMap<int, DressJsonObject> DressTableData{"Table/deploy_dressup"};

  // The persistent player progress, created with its defaults on first read.
  ::orl::GameData& GameData();

  // Number of the saved doll being edited, or of the next one to be saved.
  int currentSaveID = 0;
  // The dress screen has not been opened in this run.
  bool isFirstOpenDress = true;
  // The screen the dice board was entered from.
  ToDiceWay M_ToDiceWay = ToDiceWay::Room;

  // Loads the start tables, in order: deploy_dressup, global, filepath, roomfilepath,
  // total_color, deploy_shopsuit, deploy_book, default_language; then builds the quiz
  // pool. A ContentError stops at the failing table.
  void Init();

  // Global parameter `key` parsed as a decimal integer; a ContentError when the key is
  // missing or its value is not a 32-bit decimal integer.
  int GlobalInt(std::string_view key) const;
  // Global parameter `key` as a list of decimal integers separated by "#" ("5#7#10").
  std::vector<int> GlobalIntList(std::string_view key) const;

  // The quiz module installs its pool builder here; Init runs it last, once the
  // catalogue is loaded. Empty while there is no quiz.
  static inline std::function<void()> InitQuizPool;

 private:
  std::unique_ptr<::orl::GameData> gameData_;
};

}  // namespace orl
