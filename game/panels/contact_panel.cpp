/*
 * Lists contact rows that fit the device language and the game, and decides whether the panel
 * shows at once, after a wait or not at all. Awake hides the panel and binds its buttons, Start
 * fills the list and, in welcome mode, closes the panel or starts the wait; ShowPanel makes it
 * visible. The opener button takes the same path but clears isAutoShow and calls ShowPanel itself
 * before Start runs. The "not today" and "never" choices live in the preference store, so they
 * outlast the panel.
 */
#include "game/panels/contact_panel.h"

#include <cmath>
#include <string>

#include "engine/assets/layout.h"
#include "engine/assets/resources.h"
#include "engine/host/clipboard.h"
#include "engine/host/open_url.h"
#include "engine/host/preference_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/base/content_error.h"
#include "game/base/guarded.h"
#include "game/base/instance_slot.h"
#include "game/core/panel_controller.h"
#include "game/core/required.h"
#include "game/core/toast_tip.h"
#include "game/data/language_manager.h"
#include "game/data/table_manager.h"
#include "game/services/analytics.h"

namespace orl {

namespace {

constexpr const char* kSaveDayKey = "welcomeDay";
constexpr const char* kTodayNotTipKey = "welcomeTodayNotTip";
constexpr const char* kNeverTipKey = "welcomeNeverTip";

// The panel's labels in the game's texts.
constexpr int kTitleText = 12500;
constexpr int kLeadText = 12501;
constexpr int kNotTodayText = 12502;
constexpr int kNeverText = 12503;

// Where a link text and its underline sit: one line, or two lines.
constexpr eng::Vec2 kLinkOneLine{235, -38};
// 20 units lower than the one-line position; ContactItem applies the chosen one to the text and
// the underline alike, so they move together.
constexpr eng::Vec2 kLinkTwoLines{235, -58};

eng::PreferenceStore& Store() { return eng::PreferenceStore::Shared(); }

// The stored integer, or `missing` stored and `given` answered.
int32_t ReadOrStore(const char* key, int32_t missing, int32_t given) {
  if (auto value = Store().GetInt(key)) return *value;
  Store().SetInt(key, missing);
  return given;
}

// Rows of a contact file keyed by their line number, from 1 for the first row.
template <class R>
std::map<int, R> ReadByLine(std::string_view resource) {
  // Shifts the loader's line keys down by one: key 2 becomes 1.
  std::map<int, R> rows;
  for (auto& [line, row] : TableManager::Instance().LoadRecords<R>(resource)) rows.emplace(line - 1, std::move(row));
  return rows;
}

// Null when there is no current scene or it has no such node; OpenContactBtn::Open turns that into
// a ContentError.
eng::Node* SceneCanvas() {
  eng::Scene* scene = eng::Scene::Current();
  return scene ? scene->FindGlobal("Canvas") : nullptr;
}

}  // namespace

// The first read answers 0 yet stores today's date, so a second read on the same day gives that
// date instead. On 9 March 2024 the calls return 0, then 20240309.
int32_t ContactTipPrefs::SaveDay() { return ReadOrStore(kSaveDayKey, Today(), 0); }
void ContactTipPrefs::SetSaveDay(int32_t date) { Store().SetInt(kSaveDayKey, date); }
int32_t ContactTipPrefs::TodayNotTip() { return ReadOrStore(kTodayNotTipKey, 0, 0); }
void ContactTipPrefs::SetTodayNotTip(int32_t value) { Store().SetInt(kTodayNotTipKey, value); }
int32_t ContactTipPrefs::NeverTip() { return ReadOrStore(kNeverTipKey, 0, 0); }
void ContactTipPrefs::SetNeverTip(int32_t value) { Store().SetInt(kNeverTipKey, value); }

// std::tm counts years from 1900 and months from 0. For 9 March 2024 it holds 124, 2 and 9, giving
// 20240000 + 300 + 9 = 20240309.
int32_t DateNumber(const std::tm& day) {
  return (day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday;
}

int32_t Today() { return DateNumber(ContactClock()); }

bool WelcomeTipSuppressed() {
  if (ContactTipPrefs::NeverTip() == 1) return true;
  // The date is read only when the flag is 1, so SaveDay's write on an absent key does not happen
  // for players who never chose "not today". The flag is not reset the next day: a stored 20240309
  // simply stops matching 20240310.
  return ContactTipPrefs::TodayNotTip() == 1 && ContactTipPrefs::SaveDay() == Today();
}

ContactLanguage ContactLanguageFor(eng::SystemLanguage language) {
  switch (language) {
    case eng::SystemLanguage::Chinese:
    case eng::SystemLanguage::ChineseSimplified:
      return {ContactGroup::Chinese, "Data/language_Chinese"};
    case eng::SystemLanguage::ChineseTraditional:
      return {ContactGroup::ChineseTraditional, "Data/language_ChineseTraditional"};
    default:
      return {ContactGroup::Other, "Data/language_English"};
  }
}

std::vector<int> ListedContacts(const std::map<int, ContactData>& rows, ContactGroup group, GameName game) {
  std::vector<int> listed;
  for (const auto& [line, row] : rows) {
    if (row.country != static_cast<int32_t>(group)) continue;
    // A locaGame of 0 marks a row for every game.
    if (row.locaGame != static_cast<int32_t>(game) && row.locaGame != 0) continue;
    // A link row must lead somewhere the game can open; a copy row needs no address.
    const bool opens = row.formLink && !row.arriveLink.empty() && eng::IsOpenableUrl(row.arriveLink);
    if (opens || !row.formLink) listed.push_back(line);
  }
  // The map iterates in ascending key order, so the result keeps the order of the file.
  return listed;
}

ContactPanel* ContactPanel::_ins() { return InstanceSlot<ContactPanel>::Get(); }

void ContactPanel::Awake() {
  InstanceSlot<ContactPanel>::Set(this);
  node().SetActive(true);
  // Hidden by scale, not by deactivating: the node stays active while Start fills the list and the
  // welcome wait runs. ShowPanel undoes both this and the disabled scrolling below.
  node().rect().SetLocalScale({0, 0, 1});
  scrollRect = &RequireComponent<eng::ScrollRect>(node(), "ScrollView", kLayout);
  scrollRect->SetEnabled(false);
  RequireComponent<eng::Button>(node(), "nextText", kLayout).onClick.AddListener(WhileAlive(*this, &ContactPanel::NotToday));
  RequireComponent<eng::Button>(node(), "neverText", kLayout).onClick.AddListener(WhileAlive(*this, &ContactPanel::Never));
  RequireComponent<eng::Button>(node(), "closeBtn", kLayout).onClick.AddListener(WhileAlive(*this, &ContactPanel::Close));
}

void ContactPanel::Start() {
  RequireComponent<eng::Text>(node(), "bg/Title/Text", kLayout).text = Lang(kTitleText);
  RequireComponent<eng::Text>(node(), "bg/Lead", kLayout).text = Lang(kLeadText);
  RequireComponent<eng::Text>(node(), "nextText/Text", kLayout).text = Lang(kNotTodayText);
  RequireComponent<eng::Text>(node(), "neverText/Text", kLayout).text = Lang(kNeverText);
  // Filled before the isAutoShow test because a panel made by the opener button needs its rows
  // too.
  FillList();
  if (!isAutoShow) return;
  if (WelcomeTipSuppressed()) {
    Close();
    return;
  }
  welcomeWait = eng::StartSequence(*this, WaitThenShow());
}

eng::Sequence ContactPanel::WaitThenShow() {
  co_await eng::Seconds{kWelcomeDelay};
  ShowPanel();
  // The wait is over, so the handle is emptied and a later Close has no finished sequence to stop.
  welcomeWait = {};
}

void ContactPanel::FillList() {
  contactDic = ReadByLine<ContactData>(kContactTable);
  const ContactLanguage language = ContactLanguageFor(eng::CurrentSystemLanguage());
  // emplace keeps an existing entry, so texts from an earlier fill would win over the new ones
  // without this. Within one file the first row with an ID is the one kept.
  LanguageDic.clear();
  for (auto& [line, text] : ReadByLine<ContactLanData>(language.file)) LanguageDic.emplace(text.ID, std::move(text));

  auto item = RequirePrefab(kItemLayout);
  eng::Node& content = RequireChild(node(), "ScrollView/Viewport/Content", kLayout);
  for (int line : ListedContacts(contactDic, language.group, gameName)) {
    eng::Node* row = eng::Layouts::Instantiate(*item, content);
    ContactItem(*row, contactDic.at(line), *this);
  }
}

void ContactPanel::ShowPanel() {
  node().rect().SetLocalScale({1, 1, 1});
  if (scrollRect) scrollRect->SetEnabled(true);
  node().SetAsLastSibling();
}

void ContactPanel::Close() {
  // Stopped before the node is destroyed, so the wait cannot go on to call ShowPanel on a closed
  // panel.
  eng::StopSequence(welcomeWait);
  welcomeWait = {};
  eng::Destroy(&node());
}

// Both values are needed: WelcomeTipSuppressed wants the flag at 1 and the saved date equal to
// today.
void ContactPanel::NotToday() {
  ContactTipPrefs::SetTodayNotTip(1);
  ContactTipPrefs::SetSaveDay(Today());
  Close();
}

void ContactPanel::Never() {
  ContactTipPrefs::SetNeverTip(1);
  Close();
}

void ContactItem(eng::Node& node, const ContactData& entry, ContactPanel& panel) {
  constexpr const char* where = ContactPanel::kItemLayout;
  auto& icon = RequireComponent<eng::Image>(node, "icon", where);
  icon.sprite = eng::Resources::LoadPicture("Sprite/" + entry.icon);
  icon.SetEnabled(icon.sprite != nullptr);  // a missing picture leaves the icon empty

  RequireComponent<eng::Text>(node, "nameText", where).text = entry.socialname;
  eng::Node& link = RequireChild(node, "urlNameText", where);
  RequireComponent<eng::Text>(node, "urlNameText", where).text = entry.linkName;
  // A line break in the link name is what selects the lower, two-line position.
  const eng::Vec2 at = entry.linkName.find('\n') != std::string::npos ? kLinkTwoLines : kLinkOneLine;
  link.rect().SetAnchoredPosition(at);
  RequireChild(node, "underLine", where).rect().SetAnchoredPosition(at);

  auto& button = RequireComponent<eng::Button>(node, "urlNameText", where);
  if (entry.formLink) {
    // The address is captured by value, since entry refers to a row owned by the panel's
    // contactDic, and the click comes long after this call.
    button.onClick.AddListener([address = entry.arriveLink] { eng::OpenUrl(address); });
  } else {
    // The panel is held by handle and tested at click time. The text is copied first, so a panel
    // that is gone costs only the toast. The toast's text is also looked up per click, so a
    // language file without it throws on the click and not while the list is built.
    button.onClick.AddListener([text = entry.linkName, owner = eng::Handle<ContactPanel>(&panel)] {
      eng::Clipboard::SetText(text);
      if (!owner) return;
      auto copied = owner->LanguageDic.find(ContactPanel::kCopiedText);
      if (copied == owner->LanguageDic.end())
        throw ContentError("contact language file", "no text " + std::to_string(ContactPanel::kCopiedText));
      PanelController::Instance().Open<ToastTip>({ToastType::Text, copied->second.text});
    });
  }
}

void OpenContactBtn::Awake() {
  // A node without a Button is accepted and just gets no click handler, unlike the required
  // children of the panel.
  if (auto* button = node().GetComponent<eng::Button>())
    button->onClick.AddListener(WhileAlive(*this, &OpenContactBtn::Open));
}

void OpenContactBtn::Open() {
  eng::Node* canvas = SceneCanvas();
  if (!canvas) throw ContentError(ContactPanel::kLayout, "the scene has no \"Canvas\"");
  eng::Node* root = eng::Layouts::Instantiate(*RequirePrefab(ContactPanel::kLayout), *canvas);
  auto* panel = root->GetComponent<ContactPanel>();
  if (!panel) throw ContentError(ContactPanel::kLayout, "the root has no ContactPanel");
  // Must be set before Start runs on the first frame. With the flag still on, Start would close
  // the panel just opened if the tip is suppressed, or start a needless welcome wait.
  panel->isAutoShow = false;
  panel->ShowPanel();
  TrackEvent("CommunityBtn");
}

// The negated test also catches NaN, and a width of 0 or less never reaches the division. With
// underscores 8 wide, a text of 100 gives 12.5 and so 12, while 108 gives 13.5 and so 14. An empty
// text still gets one.
int UnderscoreCount(float textWidth, float underscoreWidth) {
  if (!(underscoreWidth > 0)) return 1;
  const double n = std::nearbyint(static_cast<double>(textWidth) / underscoreWidth);
  return n < 1 ? 1 : static_cast<int>(n);
}

void UnderLine::Start() {
  if (!URL) return;
  const auto* url = URL->GetComponent<eng::Text>();
  if (!url) return;
  if (Type == 1 && Line_Image) {
    eng::RectTransform& line = Line_Image->rect();
    // Only the width follows the text; the line image keeps its own height.
    line.SetSize({url->preferredWidth(), line.rect().height});
  } else if (Type == 0 && URL_UderLine) {
    auto* under = URL_UderLine->GetComponent<eng::Text>();
    if (!under) return;
    // A single "_" is set first so that preferredWidth below measures one underscore, not whatever
    // the layout held.
    under->text = "_";
    under->text = std::string(UnderscoreCount(url->preferredWidth(), under->preferredWidth()), '_');
  }
}

}  // namespace orl
