#pragma once
// The dice board's shared state and vocabulary: the mode's constant names,
// the persistent part (where the token stands, the board's own coins, the
// daily payout counters per cell kind), the two payout descriptions the cells
// hand to the reward windows, and DiceData with the map, the live cells and
// the token of the board that is built now.
//
// The board's coins are a currency of their own, earned and shown only on
// the board.
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/base/singleton.h"
#include "game/data/records.h"
#include "game/data/shared_types.h"
#include "game/data/table_map.h"

namespace eng {
class Picture;
}

namespace orl {

class DiceGridBase;
class DiceRole;

namespace DiceConst {
inline constexpr const char* UI_dicecommon = "dicecommon";  // the board's picture archive
inline constexpr const char* Percentage_map = "Table/Percentage_map";
inline constexpr const char* CurrentPos = "CurrentPos";
inline constexpr const char* DiceGold = "DiceGold";
inline constexpr const char* DiceRewardDayNum = "DiceRewardDayNum";
inline constexpr const char* DiceRole = "Prefabs/Dice/DiceRole";
inline constexpr const char* GridStart = "Prefabs/Dice/GridItem/GridStart";
inline constexpr const char* GridGold = "Prefabs/Dice/GridItem/GridGold";
inline constexpr const char* GridGoldMore = "Prefabs/Dice/GridItem/GridGoldMore";
inline constexpr const char* GridDress = "Prefabs/Dice/GridItem/GridDress";
inline constexpr const char* GridNeck = "Prefabs/Dice/GridItem/GridNeck";
inline constexpr const char* GridCoat = "Prefabs/Dice/GridItem/GridCoat";
inline constexpr const char* GridSuit = "Prefabs/Dice/GridItem/GridSuit";
inline constexpr const char* GridAppoint = "Prefabs/Dice/GridItem/GridAppoint";
inline constexpr const char* GridShoes = "Prefabs/Dice/GridItem/GridShoes";
inline constexpr const char* BookRewardPanel = "Windows/BookRewardPanel";
inline constexpr const char* BookRewardSuitPanel = "Windows/BookRewardSuitPanel";
inline constexpr const char* TurnRewardPanel = "Windows/TurnRewardPanel";
inline constexpr const char* AddappointPanel = "Windows/AddappointPanel";
}  // namespace DiceConst

// Picture `name` of the board's archive "dicecommon"; a ContentError when it has none.
std::shared_ptr<eng::Picture> DicePicture(const std::string& name);

// The layout of a cell kind ("Prefabs/Dice/GridItem/GridGold"); null for a value outside the enum.
const char* GridLayoutOf(GridInstanceType kind);

// The persistent part, over the preference store. Each property keeps an
// in-memory copy that starts unset; the first read loads it (storing the
// default when absent), every write stores at once.
class DiceGameData {
 public:
  // The token's board position, 1 to N; 1 for a new player.
  int32_t CurrentPos();
  void SetCurrentPos(int32_t value);
  // The board's coins; 0 for a new player. Every set broadcasts
  // EventType::DiceGoldChange with the new value, also when it is unchanged.
  int32_t Gold();
  void SetGold(int32_t value);
  // Gold + amount, saturating at the largest int (the game never takes coins away).
  void AddGold(int32_t amount);

  // Today's payout count of a cell kind (shared by every cell of that kind);
  // a new local calendar day starts again at 0.
  int32_t GetDiceReardSum(GridInstanceType kind);
  // Stores today's count + add.
  void SetDiceReardSum(GridInstanceType kind, int32_t add);

  // The counter key of `kind` on the day of `local`: "DiceRewardDayNum",
  // the date at midnight ("2024-05-01 00:00:00"), the kind's member name.
  static std::string DayKey(GridInstanceType kind, const std::tm& local);

 private:
  int32_t currentPos_ = -1;
  int32_t gold_ = -1;
};

// What a cell asks BookRewardPanel or BookRewardSuitPanel to show for one landing.
struct RewardInfo {
  std::shared_ptr<eng::Picture> showImage;  // the prize
  std::string info;                         // under the picture (the coin amount)
  std::string des;                          // today's count and the cap
  bool isShowAds = false;                   // offer a rewarded video
  std::string adsAwardText;                 // label of the video button
  std::string defaultAwardText;             // label of the plain button when a video is offered
  int32_t RewardID = 0;                     // the map row; the video placement is "DiceRewardAds" + this
  std::function<void()> callBack;           // what the video grants, run once
  bool isGold = false;                      // coins: closing the window sends coins flying
  bool isShowbgGrid = true;                 // the item background behind the picture
};

// What a cell asks TurnRewardPanel to show for a consolation payout (already paid).
struct TurnRewardType {
  int32_t num = 0;                       // coins, shown as "x" + num when above 0
  std::string des;                       // hidden when empty
  std::shared_ptr<eng::Picture> sprite;  // the picture
};

class DiceData : public SingleTon<DiceData> {
 public:
  // Emptied when the scene reloads, like the board it belongs to.
  static constexpr SingletonLife kLife = SingletonLife::Scene;

  DiceData();
  ~DiceData();

  // The map of the board being shown: filled when it is built, emptied when it goes.
  TableMap<int, DiceMapJsonObject> GridMapTable{DiceConst::Percentage_map};
  // The live cells in row order (element k is board position k + 1).
  std::vector<std::unique_ptr<DiceGridBase>> DiceGridList;
  // The token of the current board; reads null once that board is gone.
  eng::Handle<DiceRole> RoleIns;

  // Created on first use and kept for the run.
  DiceGameData& GameDatas();

  // Forgets the map and the cells (the board is gone).
  void ClearBoard();

 private:
  std::unique_ptr<DiceGameData> gameDatas_;
};

}  // namespace orl
