#pragma once
// Persistent first-time flags and counters whose only purpose is to report an
// analytics event once. The flags read true until set (reading does not write
// them); the counters read 0 at first and store that 0.
#include <cstdint>

#include "game/base/singleton.h"

namespace orl {

class EventTempData : public SingleTon<EventTempData> {
 public:
  bool Event_IsFirstGame();
  void SetEvent_IsFirstGame(bool value);
  bool Event_IsFirstClickMatrixBtn();
  void SetEvent_IsFirstClickMatrixBtn(bool value);
  bool Event_IsFirstClickCloseBookBtn();
  void SetEvent_IsFirstClickCloseBookBtn(bool value);
  bool Event_IsFirstCilckSaveBtn();
  void SetEvent_IsFirstCilckSaveBtn(bool value);
  bool Event_IsFirstClickSaveDBtn();
  void SetEvent_IsFirstClickSaveDBtn(bool value);
  bool Event_IsFirstClickPhotoBtn();
  void SetEvent_IsFirstClickPhotoBtn(bool value);
  bool Event_IsFirstSavePhotoToLocal();
  void SetEvent_IsFirstSavePhotoToLocal(bool value);
  bool Event_IsFirstSharePhotoToOther();
  void SetEvent_IsFirstSharePhotoToOther(bool value);

  // Rewarded videos watched.
  std::int32_t StimulateAdsNum();
  void SetStimulateAdsNum(std::int32_t value);
  // Suits unlocked in the suit book.
  std::int32_t SuitUnlockNum();
  void SetSuitUnlockNum(std::int32_t value);
  // Dolls placed into rooms with the create button (key "CreateNewPlayer").
  std::int32_t CreateNewPlayerNum();
  void SetCreateNewPlayerNum(std::int32_t value);
};

}  // namespace orl
