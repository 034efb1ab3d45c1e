#pragma once
// The community contact panel: the game's community and social channels for
// the player's language group, each an icon, a name and a link text that
// opens its address or copies its text (with a toast).
//
// Not a framework panel: a component on the root of "Prefabs/contactPanel",
// made under the scene object "Canvas" by the opener button (OpenContactBtn),
// or placed in a layout with isAutoShow set as a welcome tip, which shows
// itself three seconds after start unless the player chose not to see it
// today or never again. It has its own data ("Data/commune") and its own
// language files; only its labels come from the game's texts.
#include <cstdint>
#include <ctime>
#include <map>
#include <string_view>
#include <vector>

#include "engine/host/local_time.h"
#include "engine/host/system_language.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/time/sequence.h"
#include "game/data/game_keys.h"
#include "game/data/records.h"

namespace eng {
class Node;
class ScrollRect;
}  // namespace eng

namespace orl {

// The welcome tip's keys, kept straight in the preference store. A choice of
// "not today" is stored with its whole date, so it ends with that day and not
// on the same day of later months.
class ContactTipPrefs {
 public:
  // "welcomeDay": the date (yyyymmdd) of the last "not today". Reading it
  // when absent stores today's date and gives 0.
  static int32_t SaveDay();
  static void SetSaveDay(int32_t date);
  // "welcomeTodayNotTip": 1 after "not today"; absent reads store 0.
  static int32_t TodayNotTip();
  static void SetTodayNotTip(int32_t value);
  // "welcomeNeverTip": 1 after "never again"; absent reads store 0.
  static int32_t NeverTip();
  static void SetNeverTip(int32_t value);
};

// The local date and time now (tests replace it to move the calendar).
inline std::tm (*ContactClock)() = eng::LocalTimeNow;
// `day` as the number yyyymmdd.
int32_t DateNumber(const std::tm& day);
// Today as yyyymmdd, on ContactClock.
int32_t Today();

// Whether a welcome tip stays hidden now: never again, or not today (today).
bool WelcomeTipSuppressed();

// The contact language group of a device language and its language file.
enum class ContactGroup : int32_t { Chinese = 1, Other = 2, ChineseTraditional = 3 };
struct ContactLanguage {
  ContactGroup group;
  std::string_view file;  // "Data/language_English"
};
ContactLanguage ContactLanguageFor(eng::SystemLanguage language);

// The rows listed for `group` in `game`, by line number in file order: those
// of the group, for that game or every game, that open an address the game
// can open (http or https) or copy their text.
std::vector<int> ListedContacts(const std::map<int, ContactData>& rows, ContactGroup group, GameName game);

class ContactPanel : public eng::Component {
 public:
  static constexpr const char* kLayout = "Prefabs/contactPanel";
  static constexpr const char* kItemLayout = "Prefabs/contactItem";
  static constexpr const char* kContactTable = "Data/commune";
  // The contact language files' text shown after a copy.
  static constexpr int kCopiedText = 9090;
  static constexpr float kWelcomeDelay = 3.0f;

  // The latest panel made, while it lives.
  static ContactPanel* _ins();

  GameName gameName = kThisGame;
  // Rows by line number in "Data/commune", from 1.
  std::map<int, ContactData> contactDic;
  // Texts of the chosen contact language file, by ID.
  std::map<int, ContactLanData> LanguageDic;
  // Welcome-tip mode; the opener button clears it before the first frame.
  bool isAutoShow = false;
  eng::Handle<eng::ScrollRect> scrollRect;
  eng::SequenceHandle welcomeWait;

  // Makes the panel visible: scale 1, the list scrolls, on top of its siblings.
  void ShowPanel();
  // Stops a pending welcome wait and destroys the panel.
  void Close();

  // Made: hidden (scale 0), the buttons bound.
  void Awake() override;
  // First frame: the list filled; a welcome tip waits or closes.
  void Start() override;

 private:
  void NotToday();
  void Never();
  void FillList();
  eng::Sequence WaitThenShow();
};

// Fills one contact line (the node of a "Prefabs/contactItem" copy) from its
// row; its link text opens the address or copies the text with the panel's
// copy toast.
void ContactItem(eng::Node& node, const ContactData& entry, ContactPanel& panel);

// A button that opens the contact panel under "Canvas", shown at once.
class OpenContactBtn : public eng::Component {
 public:
  void Awake() override;
  void Open();
};

// The underline of a contact line's link text, sized to the text when the
// line starts: Type 1 stretches the line image to the text's width, Type 0
// fills the underscore text with as many "_" as the text is wide.
class UnderLine : public eng::Component {
 public:
  eng::Handle<eng::Node> URL;
  eng::Handle<eng::Node> URL_UderLine;
  eng::Handle<eng::Node> Line_Image;
  int Type = 0;

  void Start() override;
};

// How many underscores of width `underscoreWidth` span `textWidth`: rounded
// to the nearest whole number, halves to even; at least 1.
int UnderscoreCount(float textWidth, float underscoreWidth);

}  // namespace orl
