#pragma once
// Records of the configuration tables: one JSON object per table line.
//
// Every record lists its fields once, in Fields(visitor): the visitor is called as
// visitor("name", field) for each field, with the property name that sets it. The JSON
// reader (record_reader.h) is one such visitor; records of other modules that follow the
// same shape read the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/shared_types.h"

namespace orl {

// Base of every table record: the row key of integer- or string-keyed tables.
struct JsonBase {
  int32_t ID = 0;
  std::string stringID;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("stringID", stringID);
  }
};

// Members of a suit or group.
struct GroupItem {
  std::vector<int32_t> suitId;

  template <class V>
  void Fields(V& v) {
    v("suitId", suitId);
  }
};

// Rewards of a story chapter.
struct PassReward {
  std::vector<int32_t> RewardId;

  template <class V>
  void Fields(V& v) {
    v("RewardId", RewardId);
  }
};

// Tip text ids of a story chapter.
struct TipID {
  std::vector<int32_t> tipId;

  template <class V>
  void Fields(V& v) {
    v("tipId", tipId);
  }
};

// One clothing or body item ("Table/deploy_dressup").
struct DressJsonObject : JsonBase {
  BigEquipType BigEquipTypeID{};
  bool isShowStore = false;    // listed only once an owned or unlocked suit contains it
  int16_t SmallEquipType = 0;  // sub-slot: two worn items of one sub-slot replace each other
  int16_t layerIndex01 = 0;    // drawing layer on the doll; higher draws above
  bool isNew = false;
  bool isUnlock = false;
  AnimType aminType = AnimType::None;
  float tim_Delay = 0;  // seconds between animation loops
  int32_t num_frames = 0;
  float tim_frames = 0;  // seconds per frame
  int32_t loop_Sum = 0;  // loops per cycle
  int32_t productPrice = 0;
  int16_t colorId = 0;  // body items: the skin colour row

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("BigEquipTypeID", BigEquipTypeID);
    v("isShowStore", isShowStore);
    v("SmallEquipType", SmallEquipType);
    v("layerIndex01", layerIndex01);
    v("isNew", isNew);
    v("isUnlock", isUnlock);
    v("aminType", aminType);
    v("tim_Delay", tim_Delay);
    v("num_frames", num_frames);
    v("tim_frames", tim_frames);
    v("loop_Sum", loop_Sum);
    v("productPrice", productPrice);
    v("colorId", colorId);
  }
};

// One global parameter ("Table/global"), keyed by stringID.
struct GlobalJsonObject : JsonBase {
  std::string param1;

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("param1", param1);
  }
};

// Where a dress or room category finds its pictures ("Table/filepath", "Table/roomfilepath").
struct PathJsonObject : JsonBase {
  std::string path;
  int32_t DeleteID = 0;  // the category's take-off button in the dress catalogue
  std::string picName;   // thumbnail archive of the category, and its tab icon's name

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("path", path);
    v("DeleteID", DeleteID);
    v("picName", picName);
  }
};

// One hair or skin colour ("Table/total_color").
struct ColoObject : JsonBase {
  int32_t type = 0;        // 0: offered as a hair colour
  std::string colorLabel;  // RRGGBB without "#"

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("type", type);
    v("colorLabel", colorLabel);
  }
};

// One room object ("Table/deploy_room").
struct RoomJsonObject : JsonBase {
  RoomMoveType categoryId{};
  bool isShow = false;  // listed only once an owned room suit contains it
  bool isNew = false;
  bool isUnlock = false;
  int32_t productPrice = 0;

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("categoryId", categoryId);
    v("isShow", isShow);
    v("isNew", isNew);
    v("isUnlock", isUnlock);
    v("productPrice", productPrice);
  }
};

// One suit of the suit table ("Table/deploy_shopsuit"); group lists book ids.
struct SuitJsonObject : JsonBase {
  int32_t namelang = 0;  // text id of the suit's name
  bool isNew = false;
  GroupItem group;

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("namelang", namelang);
    v("isNew", isNew);
    v("group", group);
  }
};

// One suit of the suit book ("Table/deploy_book").
struct BookJsonObject : JsonBase {
  SuitType isSuit = SuitType::Suit;  // Dress: group holds dress item ids; Room: room object ids
  GroupItem group;
  int32_t AdvUnlockNum = 0;  // rewarded videos needed to unlock
  std::string hairColor;     // the hair its card shows (RRGGBB); empty: the doll keeps hers

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("isSuit", isSuit);
    v("group", group);
    v("AdvUnlockNum", AdvUnlockNum);
    v("hairColor", hairColor);
  }
};

// One language ("Table/default_language"): row ID = system-language number + 1.
struct LanguageInfoJsonObject : JsonBase {
  std::string jsonName;  // the language's text table under "Table/"

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("jsonName", jsonName);
  }
};

// One text of a language table, looked up by ID.
struct LanguageJsonObject : JsonBase {
  std::string text;

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("text", text);
  }
};

// One dice board cell ("Table/Percentage_map"); row k is board position k + 1.
struct DiceMapJsonObject : JsonBase {
  GridInstanceType gridType = GridInstanceType::Start;
  std::vector<int32_t> typeId;  // category theme of a clothing cell
  std::string name;             // designer's label
  int32_t maxValue = 0;         // daily payout cap of the kind (when ceiling)
  int32_t Value = 0;            // coins of a gold cell
  bool ceiling = false;         // payouts of the kind are counted per day
  bool adlanguage = false;      // the payout window offers a rewarded video
  std::vector<int32_t> language;  // [0] video button text, [1] plain button text
  std::vector<int32_t> group;     // die weights, element i for face i + 1

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("gridType", gridType);
    v("typeId", typeId);
    v("name", name);
    v("maxValue", maxValue);
    v("Value", Value);
    v("ceiling", ceiling);
    v("adlanguage", adlanguage);
    v("language", language);
    v("group", group);
  }
};

// One dialogue line ("Table/content").
struct PlotJsonItem : JsonBase {
  int32_t passId = 0;
  int32_t contentIndex = 0;
  int32_t characterAppearID1 = 0;  // the speaking PlotCharacter
  int32_t dialogFrame = 0;
  int32_t contentId = 0;  // text id of the line

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("passId", passId);
    v("contentIndex", contentIndex);
    v("characterAppearID1", characterAppearID1);
    v("dialogFrame", dialogFrame);
    v("contentId", contentId);
  }
};

// One speaker ("Table/character").
struct PlotCharacter : JsonBase {
  int32_t langName = 0;       // text id of the name
  int32_t characterType = 0;  // 0: the player's side

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("langName", langName);
    v("characterType", characterType);
  }
};

// One story chapter ("Table/passcontent").
struct PlotLevelData : JsonBase {
  int32_t passID = 0;
  int32_t passName = 0;  // text id
  PassReward pass;
  int32_t coinReward = 0;
  PassReward special;
  TipID array;

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("passID", passID);
    v("passName", passName);
    v("pass", pass);
    v("coinReward", coinReward);
    v("special", special);
    v("array", array);
  }
};

// One step of the tutorial guide ("Table/guide"), keyed by step.
struct GuideForm : JsonBase {
  int32_t step = 0;
  int32_t lanID = 0;  // the dialog's text
  // The dialog's offset from the target's centre, in reference pixels (a step
  // without a target points at the dialog itself: offset from the screen's centre).
  int32_t posx = 0;
  int32_t posy = 0;
  std::string target;  // path of the control from "CanvasRoot"; empty: the dialog box
  int32_t shape = 1;   // the hole: Circle 0, Rect 1

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("step", step);
    v("lanID", lanID);
    v("posx", posx);
    v("posy", posy);
    v("target", target);
    v("shape", shape);
  }
};

// One community contact ("Data/commune"), keyed by its line number.
struct ContactData : JsonBase {
  int32_t locaGame = 0;  // 0: every game
  std::string icon;      // "Sprite/" + icon
  std::string socialname;
  std::string linkName;  // shown; copied when formLink is false
  bool formLink = false;  // true: tapping opens arriveLink
  std::string arriveLink;
  int32_t country = 0;  // 1 Chinese, 2 other languages, 3 traditional Chinese

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("locaGame", locaGame);
    v("icon", icon);
    v("socialname", socialname);
    v("linkName", linkName);
    v("formLink", formLink);
    v("arriveLink", arriveLink);
    v("country", country);
  }
};

// One text of a contact language file.
struct ContactLanData : JsonBase {
  std::string text;

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("text", text);
  }
};

// A dress category's weight on the dice board; no table is loaded into it.
struct DiceDressTable : JsonBase {
  BigEquipType BigEquipTypeID{};
  int32_t prop_dressup = 0;

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("BigEquipTypeID", BigEquipTypeID);
    v("prop_dressup", prop_dressup);
  }
};

// A category's picture name; no table is loaded into it.
struct TypeConfigObject : JsonBase {
  int32_t type = 0;
  int32_t typeID = 0;
  std::string picName;

  template <class V>
  void Fields(V& v) {
    JsonBase::Fields(v);
    v("type", type);
    v("typeID", typeID);
    v("picName", picName);
  }
};

}  // namespace orl
