#pragma once
// Fixed names and timings shared across the game: the preference keys of the
// player progress, the name parts of the save files, and two time constants.
#include <string_view>

namespace orl {

struct ConstClass {
  // Player progress (GameData).
  static constexpr std::string_view BodySaveSum = "BodySaveSum";
  static constexpr std::string_view ShopSuit = "ShopSuit";
  static constexpr std::string_view RoomSuit = "RoomSuit";
  static constexpr std::string_view ShopADSSuit = "ShopADSSuit";
  static constexpr std::string_view BookAdsID = "BookAdsID";  // followed by the book suit id
  static constexpr std::string_view RoomPos = "RoomPos";
  static constexpr std::string_view MusicSwitch = "MusicSwitch";
  static constexpr std::string_view FirstSelectAge = "FirstSelectAge";
  // The first-run prompts: the age question's own answer key and the chosen
  // age group, the tutorial guide done (finished or skipped), the rating prompt offered.
  static constexpr std::string_view Age = "Age";
  static constexpr std::string_view AgeGroup = "AgeGroup";
  static constexpr std::string_view GuideFinished = "GuideFinished";
  static constexpr std::string_view RatePromptShown = "RatePromptShown";

  // First-time flags and counters for analytics (EventTempData).
  static constexpr std::string_view Event_IsFirstGame = "Event_IsFirstGame";
  static constexpr std::string_view Event_IsFirstClickMatrixBtn = "Event_IsFirstClickMatrixBtn";
  static constexpr std::string_view Event_IsFirstClickCloseBookBtn = "Event_IsFirstClickCloseBookBtn";
  static constexpr std::string_view Event_IsFirstCilckSaveBtn = "Event_IsFirstCilckSaveBtn";
  static constexpr std::string_view Event_IsFirstClickSaveDBtn = "Event_IsFirstClickSaveDBtn";
  static constexpr std::string_view Event_IsFirstClickPhotoBtn = "Event_IsFirstClickPhotoBtn";
  static constexpr std::string_view Event_IsFirstSavePhotoToLocal = "Event_IsFirstSavePhotoToLocal";
  static constexpr std::string_view Event_IsFirstSharePhotoToOther = "Event_IsFirstSharePhotoToOther";
  static constexpr std::string_view StimulateAdsNum = "StimulateAdsNum";
  static constexpr std::string_view SuitUnlockNum = "SuitUnlockNum";
  static constexpr std::string_view CreateNewPlayer = "CreateNewPlayer";

  // Save files: dolls in "BodyDir" as "BodySave_<n>.data", the room as "RoomSave_0.data".
  static constexpr std::string_view BodyDir = "/BodyDir";
  static constexpr std::string_view BodySave = "/BodySave_";
  static constexpr std::string_view RoomSave = "RoomSave_";

  // Step time of a button's press feedback, in seconds.
  static constexpr float PanelTime = 0.1f;
  // Minimum time away after a visit to the store page, in seconds.
  static constexpr float RateTime = 5.0f;
};

}  // namespace orl
