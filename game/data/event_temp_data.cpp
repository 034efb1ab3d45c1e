/*
 * Gives typed access to first-time flags and counters held in PrefsData. The class has no state of
 * its own: each getter reads the store and each setter writes it under the same ConstClass key. It
 * neither clears a flag nor advances a counter by itself; that is up to the caller.
 */
#include "game/data/event_temp_data.h"

#include "game/data/const_class.h"
#include "game/data/prefs_data.h"

namespace orl {

// The default of true means "not happened yet". Code that reports the event has to store false
// afterwards, or the next read counts as the first time again.
bool EventTempData::Event_IsFirstGame() { return PrefsData::Instance().GetBool(ConstClass::Event_IsFirstGame, true); }
void EventTempData::SetEvent_IsFirstGame(bool value) { PrefsData::Instance().SetBool(ConstClass::Event_IsFirstGame, value); }
bool EventTempData::Event_IsFirstClickMatrixBtn() { return PrefsData::Instance().GetBool(ConstClass::Event_IsFirstClickMatrixBtn, true); }
void EventTempData::SetEvent_IsFirstClickMatrixBtn(bool value) { PrefsData::Instance().SetBool(ConstClass::Event_IsFirstClickMatrixBtn, value); }
bool EventTempData::Event_IsFirstClickCloseBookBtn() { return PrefsData::Instance().GetBool(ConstClass::Event_IsFirstClickCloseBookBtn, true); }
void EventTempData::SetEvent_IsFirstClickCloseBookBtn(bool value) { PrefsData::Instance().SetBool(ConstClass::Event_IsFirstClickCloseBookBtn, value); }
// The spelling "Cilck" is also the text of the stored key. Changing that text would make the flag
// read true again for players who have already cleared it.
bool EventTempData::Event_IsFirstCilckSaveBtn() { return PrefsData::Instance().GetBool(ConstClass::Event_IsFirstCilckSaveBtn, true); }
void EventTempData::SetEvent_IsFirstCilckSaveBtn(bool value) { PrefsData::Instance().SetBool(ConstClass::Event_IsFirstCilckSaveBtn, value); }
// Has its own key, so clearing the flag above leaves this one untouched, and the reverse.
bool EventTempData::Event_IsFirstClickSaveDBtn() { return PrefsData::Instance().GetBool(ConstClass::Event_IsFirstClickSaveDBtn, true); }
void EventTempData::SetEvent_IsFirstClickSaveDBtn(bool value) { PrefsData::Instance().SetBool(ConstClass::Event_IsFirstClickSaveDBtn, value); }
bool EventTempData::Event_IsFirstClickPhotoBtn() { return PrefsData::Instance().GetBool(ConstClass::Event_IsFirstClickPhotoBtn, true); }
void EventTempData::SetEvent_IsFirstClickPhotoBtn(bool value) { PrefsData::Instance().SetBool(ConstClass::Event_IsFirstClickPhotoBtn, value); }
bool EventTempData::Event_IsFirstSavePhotoToLocal() { return PrefsData::Instance().GetBool(ConstClass::Event_IsFirstSavePhotoToLocal, true); }
void EventTempData::SetEvent_IsFirstSavePhotoToLocal(bool value) { PrefsData::Instance().SetBool(ConstClass::Event_IsFirstSavePhotoToLocal, value); }
bool EventTempData::Event_IsFirstSharePhotoToOther() { return PrefsData::Instance().GetBool(ConstClass::Event_IsFirstSharePhotoToOther, true); }
void EventTempData::SetEvent_IsFirstSharePhotoToOther(bool value) { PrefsData::Instance().SetBool(ConstClass::Event_IsFirstSharePhotoToOther, value); }

// The setter replaces the total instead of adding to it. To count one more, pass the value read
// plus one: with 4 stored, pass 5.
std::int32_t EventTempData::StimulateAdsNum() { return PrefsData::Instance().GetInt(ConstClass::StimulateAdsNum, 0); }
void EventTempData::SetStimulateAdsNum(std::int32_t value) { PrefsData::Instance().SetInt(ConstClass::StimulateAdsNum, value); }
std::int32_t EventTempData::SuitUnlockNum() { return PrefsData::Instance().GetInt(ConstClass::SuitUnlockNum, 0); }
void EventTempData::SetSuitUnlockNum(std::int32_t value) { PrefsData::Instance().SetInt(ConstClass::SuitUnlockNum, value); }
// The key has no "Num" at its end, unlike the method, so the two names must not be aligned by
// changing the key, which would restart the count at 0.
std::int32_t EventTempData::CreateNewPlayerNum() { return PrefsData::Instance().GetInt(ConstClass::CreateNewPlayer, 0); }
void EventTempData::SetCreateNewPlayerNum(std::int32_t value) { PrefsData::Instance().SetInt(ConstClass::CreateNewPlayer, value); }

}  // namespace orl
