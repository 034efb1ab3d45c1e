// The core screens' layouts as shipped: each loads, every picture it names
// exists, and every child the code looks up is there with the widget the code
// takes from it and the active flag it starts with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/layout.h"
#include "engine/assets/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/boot/component_registration.h"
#include "game/boot/game_boot.h"
#include "game/data/table_manager.h"
#include "game/panels/age_panel.h"
#include "game/panels/guide.h"

namespace orl {
namespace {

using nlohmann::json;

// Checks the shipped layouts in two ways: some tests build a layout into a scene and inspect its
// nodes and widgets, others walk the JSON to see what the file itself states. The fixture sets the
// content root and registers the game's components, so that layouts can be loaded and their game
// components created. The JSON helpers return pointers into the parsed document, which has to
// outlive them. No game runs and no frames pass, so flags and values are seen as the layout sets
// them.
enum class Has { Node, Image, Text, Button, Slider, ScrollRect, CanvasGroup };
// Either leaves the active flag unchecked and is what an entry gets when it doesn't mention the
// flag.
enum class Starts { Either, Active, Inactive };

// The defaults keep the tables short: a path alone asks only that the child exists, and a path
// with a widget says nothing about the active flag.
struct Expect {
  const char* path;  // "" is the root
  Has has = Has::Node;
  Starts starts = Starts::Either;
};

struct LayoutCase {
  const char* layout;
  std::vector<Expect> children;
};

class CoreLayouts : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Resources::SetContentRoot(ORLAINE_CONTENT_DIR);
    RegisterGameComponents();
  }
  void TearDown() override { eng::Resources::SetContentRoot({}); }
};

bool HasWidget(const eng::Node& n, Has has) {
  // Asks the node itself and not its children. There is no default branch, so a compiler that
  // warns about unhandled enumerators can point out a value added to Has but not here.
  switch (has) {
    case Has::Node: return true;
    case Has::Image: return n.GetComponent<eng::Image>() != nullptr;
    case Has::Text: return n.GetComponent<eng::Text>() != nullptr;
    case Has::Button: return n.GetComponent<eng::Button>() != nullptr;
    case Has::Slider: return n.GetComponent<eng::Slider>() != nullptr;
    case Has::ScrollRect: return n.GetComponent<eng::ScrollRect>() != nullptr;
    case Has::CanvasGroup: return n.GetComponent<eng::CanvasGroup>() != nullptr;
  }
  return false;
}

// Every "sprite" named anywhere in the layout tree.
void CollectSprites(const json& node, std::set<std::string>& out) {
  if (auto c = node.find("components"); c != node.end())
    for (const auto& comp : *c) {
      // A sprite that isn't a string, such as null, is passed over, because get would throw on it.
      // The set keeps a picture used by several components only once.
      if (auto s = comp.find("sprite"); s != comp.end() && s->is_string()) out.insert(s->get<std::string>());
    }
  if (auto ch = node.find("children"); ch != node.end())
    for (const auto& child : *ch) CollectSprites(child, out);
}

// A child of a layout template by slash path, or null.
const json* TemplateChild(const json& root, const std::string& path) {
  const json* at = &root;
  size_t start = 0;
  // Each pass resolves one step. For "Canvas/StartLoading/cn" start takes the values 0, 7 and 20
  // and then 22, the length, which ends the loop. An empty path never enters it and gives the
  // root.
  while (start < path.size()) {
    const size_t slash = path.find('/', start);
    const std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const json* next = nullptr;
    if (auto ch = at->find("children"); ch != at->end()) {
      // The search doesn't stop at the first match, so among children of the same name the last
      // one is taken.
      for (const auto& c : *ch)
        if (c.value("name", "") == step) next = &c;
    }
    if (!next) return nullptr;
    at = next;
    // The last step has no slash after it. Adding 1 to npos would wrap round to 0 and start the
    // path again, so start goes to the end instead.
    start = slash == std::string::npos ? path.size() : slash + 1;
  }
  return at;
}

// Gives the first component of the type, or null both when none matches and when the node has no
// components at all.
const json* TemplateComponent(const json& node, const std::string& type) {
  if (auto c = node.find("components"); c != node.end())
    for (const auto& comp : *c) {
      if (comp.value("type", "") == type) return &comp;
    }
  return nullptr;
}

TEST_F(CoreLayouts, PanelsHaveEveryChildTheCodeUses) {
  const std::vector<LayoutCase> cases = {
      {"Panel/StartPanel",
       {{"", Has::CanvasGroup},
        {"BG", Has::Image},
        {"BG/cn", Has::Image, Starts::Inactive},
        {"BG/en", Has::Image, Starts::Inactive},
        {"BG/Start", Has::Button, Starts::Active},
        {"DBT", Has::Node, Starts::Inactive},
        {"DBT/Check", Has::Button, Starts::Active},
        {"DBT/Check/Image", Has::Image, Starts::Inactive},
        {"DBT/User", Has::Button, Starts::Active},
        {"DBT/User/Text", Has::Text},
        {"DBT/P", Has::Button, Starts::Active},
        {"DBT/P/Text", Has::Text}}},
      {"Panel/PrivacyPanel", {{"", Has::CanvasGroup}, {"Close", Has::Button, Starts::Active}}},
      {"Panel/UserPanel", {{"", Has::CanvasGroup}, {"Close", Has::Button, Starts::Active}}},
      {"Windows/Toast", {{"", Has::CanvasGroup}, {"Text", Has::Text, Starts::Active}}},
      {"Panel/LoadingPanel", {{"", Has::CanvasGroup}, {"BG", Has::Image, Starts::Active}, {"Slider", Has::Slider}}},
      {"Windows/ExitPanel",
       {{"", Has::CanvasGroup},
        {"Close", Has::Button, Starts::Active},
        {"bg/Text", Has::Text},
        {"bg/Yes", Has::Button, Starts::Active},
        {"bg/Yes/Text", Has::Text},
        {"bg/No", Has::Button, Starts::Active},
        {"bg/No/Text", Has::Text}}},
      {"Effect/clickPtc", {{"img_1", Has::Image}, {"img_2", Has::Image}}},
      {"Platform/Banner", {{"", Has::Image}}},
      {"Platform/RewardedAd", {{"Countdown", Has::Text}, {"Close", Has::Button, Starts::Active}}},
      {"AgePanel",
       {{"", Has::CanvasGroup},
        {"BG/title/Text", Has::Text},
        {"BG/Hint", Has::Text},
        {"BG/Grid/0_7", Has::Button, Starts::Active},
        {"BG/Grid/0_7/age", Has::Image},
        {"BG/Grid/0_7/Image", Has::Image, Starts::Inactive},
        {"BG/Grid/30_100/Image", Has::Image, Starts::Inactive},
        {"EnterGameBtn", Has::Button, Starts::Active},
        {"EnterGameBtn/Text", Has::Text},
        {"EnterGameBtn/mask", Has::Image, Starts::Active}}},
      {"Windows/GuidePanel",
       {{"", Has::CanvasGroup},
        {"Guide", Has::Node, Starts::Active},
        {"Guide/dialogBg", Has::Button, Starts::Active},
        {"Guide/dialogBg/Text", Has::Text},
        {"Guide/finger", Has::Image, Starts::Inactive},
        {"Guide/jump", Has::Button},
        {"Guide/jump/Text", Has::Text}}},
      {"Windows/RatePanel",
       {{"", Has::CanvasGroup},
        {"Google", Has::Node, Starts::Inactive},
        {"Google/Google/Close", Has::Button, Starts::Active},
        {"Google/Google/Title/Text", Has::Text},
        {"Google/Google/des1", Has::Text},
        {"Google/Google/Grid/1", Has::Button, Starts::Active},
        {"Google/Google/Grid/1/Image", Has::Image},
        {"Google/Google/Grid/5", Has::Button, Starts::Active},
        {"Google/Google/Grid/5/Image", Has::Image},
        {"Google/cloth/1", Has::Image},
        {"Google/cloth/5", Has::Image}}},
      {"Windows/RateAwardPanel",
       {{"", Has::CanvasGroup},
        {"Title/Text", Has::Text},
        {"Gift", Has::Text},
        {"Rays", Has::Image},
        {"Items/1/Image", Has::Image},
        {"Items/3/Image", Has::Image},
        {"YesButton", Has::Button, Starts::Active},
        {"YesButton/Text", Has::Text}}},
  };
  // All the layouts are built side by side in this one scene. Each is searched from its own root,
  // so equal child names in different layouts don't get mixed up.
  eng::Scene scene;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    // Declared outside the macro because ASSERT_NO_THROW runs its statement in a block of its own,
    // where a variable declared inside would end.
    std::shared_ptr<const eng::LayoutTemplate> layout;
    ASSERT_NO_THROW(layout = eng::Layouts::Load(c.layout));
    eng::Node* root = nullptr;
    ASSERT_NO_THROW(root = eng::Layouts::Instantiate(*layout, scene.root()));  // every picture resolves
    for (const auto& e : c.children) {
      SCOPED_TRACE(e.path);
      // The empty path means the layout's root and is handled here, so Find is only given real
      // paths.
      eng::Node* n = *e.path ? root->Find(e.path) : root;
      if (!n) {
        // Records the failure and goes on, where an ASSERT would stop, so one run reports all the
        // missing children of all the layouts.
        ADD_FAILURE() << "missing child";
        continue;
      }
      EXPECT_TRUE(HasWidget(*n, e.has));
      if (e.starts != Starts::Either) {
        // activeSelf is the node's own flag, whatever its parents say. DBT starts inactive, yet
        // DBT/Check must be active in itself, so that it appears as soon as DBT is switched on.
        EXPECT_EQ(n->activeSelf(), e.starts == Starts::Active);
      }
    }
  }
  scene.ReleaseDestroyed();
}

TEST_F(CoreLayouts, SceneHasTheFourLayersInDrawingOrderAndBothOverlays) {
  // The scene is read as a template and not instantiated, so the components it names are looked up
  // in the JSON without being created.
  const auto layout = eng::Layouts::Load("Scenes/Main");
  const json& root = layout->root;
  EXPECT_EQ(layout->name, "CanvasRoot");
  EXPECT_NE(TemplateComponent(root, "GameLanuch"), nullptr);
  EXPECT_NE(TemplateComponent(root, "CommonObject"), nullptr);

  const std::pair<const char*, int> layers[] = {
      {"Canvas", 0}, {"CanvasEffect", 10}, {"CanvasWindows", 20}, {"CanvasTips", 30}};
  for (const auto& [name, order] : layers) {
    SCOPED_TRACE(name);
    const json* layer = TemplateChild(root, name);
    ASSERT_NE(layer, nullptr);
    const json* canvas = TemplateComponent(*layer, "Canvas");
    ASSERT_NE(canvas, nullptr);
    // The fallbacks here and below (-1 and an empty array) differ from the expected values. With 0
    // as the fallback, a "Canvas" layer without its sortingOrder would pass unnoticed.
    EXPECT_EQ(canvas->value("sortingOrder", -1), order);
    const json* scaler = TemplateComponent(*layer, "CanvasScaler");
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->value("referenceResolution", json::array()), json::array({1920, 1080}));
    EXPECT_EQ(scaler->value("matchWidthOrHeight", -1.0), 0.0);
  }
  for (const char* overlay : {"Canvas/StartLoading/cn", "Canvas/StartLoading/en"}) {
    SCOPED_TRACE(overlay);
    const json* n = TemplateChild(root, overlay);
    ASSERT_NE(n, nullptr);
    // A node that doesn't mention "active" counts as active, so both overlays must state false in
    // the file.
    EXPECT_FALSE(n->value("active", true));
  }
}

TEST_F(CoreLayouts, EveryPictureNamedExists) {
  // These layouts are searched as JSON, so pictures on inactive children are covered as well.
  for (const char* path : {"Scenes/Main", "Panel/StartPanel", "Panel/PrivacyPanel", "Panel/UserPanel",
                           "Panel/LoadingPanel", "Windows/Toast", "Windows/ExitPanel", "Effect/clickPtc",
                           "Platform/Banner", "Platform/RewardedAd", "AgePanel", "Windows/GuidePanel",
                           "Windows/RatePanel", "Windows/RateAwardPanel", "Prefabs/contactPanel", "Prefabs/contactItem",
                           "Matrix/Prefabs/MatrixPanel", "Matrix/Prefabs/IconItem", "Matrix/Prefabs/PetalPaws",
                           "Matrix/Prefabs/CozyCottage", "Matrix/Prefabs/CandyCafe"}) {
    SCOPED_TRACE(path);
    std::set<std::string> sprites;
    // The names are copied into the set, so they stay valid even if the loaded template goes at
    // the end of this statement.
    CollectSprites(eng::Layouts::Load(path)->root, sprites);
    for (const auto& s : sprites) EXPECT_NE(eng::Resources::LoadPicture(s), nullptr) << s;
  }
}

TEST_F(CoreLayouts, AgeButtonsStandForTheAgesInOrderAndEachHasItsNumberPicture) {
  eng::Scene scene;
  eng::Node* root = eng::Layouts::Instantiate(*eng::Layouts::Load("AgePanel"), scene.root());
  const auto* array = root->GetComponent<ButtonArray>();
  ASSERT_NE(array, nullptr);
  // The position in btnArray is the AgeType value, so the order matters as much as the count. The
  // button named 0_7 must sit at the index whose type is named "Age0_7"; two swapped entries would
  // report the wrong age although every button is there.
  ASSERT_EQ(array->btnArray.size(), static_cast<size_t>(kAgeTypeCount));
  for (int i = 0; i < kAgeTypeCount; ++i) {
    const eng::Button* button = array->btnArray[static_cast<size_t>(i)].Get();
    ASSERT_NE(button, nullptr) << i;
    // The button of AgeType i is named after the type (its "Num/" picture too).
    EXPECT_EQ("Age" + button->node().name(), AgeTypeName(static_cast<AgeType>(i)));
    EXPECT_NE(eng::Resources::LoadPicture("Num/" + button->node().name()), nullptr) << button->node().name();
  }
  scene.ReleaseDestroyed();
}

TEST_F(CoreLayouts, GuideStepsNameTheirTextsAndControls) {
  std::vector<GuideForm> steps;
  TableManager::Instance().LoadTable(GuideConfig::kTable, steps);
  // The bounds are asserted before the loop, because an empty table would pass it without a single
  // check.
  ASSERT_GE(steps.size(), 3u);
  ASSERT_LE(steps.size(), 5u);
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(steps[i].step, static_cast<int>(i) + 1) << "steps run 1, 2, ... in order";
    EXPECT_TRUE(steps[i].shape == 0 || steps[i].shape == 1);
    EXPECT_GE(steps[i].lanID, 12350);
    EXPECT_LE(steps[i].lanID, 12399);
    // Comparing two booleans checks both directions: a first step that has a target fails, and so
    // does a later step without one.
    EXPECT_EQ(steps[i].target.empty(), i == 0) << "the first step points at its own dialog, the others at a control";
  }
}

TEST_F(CoreLayouts, TouchEffectHasSparksAndNothingOfItCatchesTheTouch) {
  eng::Scene scene;
  eng::Node* root = eng::Layouts::Instantiate(*eng::Layouts::Load("Effect/clickPtc"), scene.root());
  EXPECT_GE(root->childCount(), 8u);  // ring, flash and at least six sparks
  EXPECT_LE(root->childCount(), 10u);
  // Looks at the direct children, each of which must carry an image. The effect appears where the
  // player touches, so an image that took raycasts could come between the touch and the control
  // under it.
  for (size_t i = 0; i < root->childCount(); ++i) {
    const auto* image = root->child(i)->GetComponent<eng::Image>();
    ASSERT_NE(image, nullptr) << root->child(i)->name();
    EXPECT_FALSE(image->raycastTarget) << root->child(i)->name();
  }
}

TEST_F(CoreLayouts, PagesCarryTheDocumentTheirLinkPromisesInBothLanguages) {
  // The user-agreement link opens PrivacyPanel; the privacy-policy link opens UserPanel.
  struct Page {
    const char* layout;
    const char* zh;
    const char* en;
    const char* otherZh;
  };
  for (const Page& p : {Page{"Panel/PrivacyPanel", "用户协议", "User Agreement", "隐私政策"},
                        Page{"Panel/UserPanel", "隐私政策", "Privacy Policy", "用户协议"}}) {
    SCOPED_TRACE(p.layout);
    eng::Scene scene;
    eng::Node* root = eng::Layouts::Instantiate(*eng::Layouts::Load(p.layout), scene.root());
    std::vector<eng::Text*> texts;
    root->GetComponentsInChildren(texts, true);
    std::string all;
    // The line break between texts keeps a phrase from being found across the end of one text and
    // the start of the next.
    for (const auto* t : texts) all += t->text + "\n";
    EXPECT_NE(all.find(p.zh), std::string::npos);
    EXPECT_NE(all.find(p.en), std::string::npos);
    // The other document's name may well occur in the text. Only the form with this prefix in
    // front of it is refused, so a page that carries the wrong document is caught while a mere
    // mention is not.
    EXPECT_EQ(all.find(std::string("奥莲娜换装 ") + p.otherZh), std::string::npos);
    EXPECT_NE(all.find("support@orlaine.example.com"), std::string::npos);
    // Chinese first, then English.
    EXPECT_LT(all.find(p.zh), all.find(p.en));
    // The text scrolls inside a clipped viewport.
    const auto* scroll = root->GetComponentInChildren<eng::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->vertical);
    EXPECT_FALSE(scroll->horizontal);
    // Both handles are followed in the next lines, so the test has to end here if either is unset.
    ASSERT_TRUE(scroll->viewport && scroll->content);
    EXPECT_NE(scroll->viewport->GetComponent<eng::RectMask2D>(), nullptr);
    EXPECT_GT(scroll->content->childCount(), 10u);
  }
}

TEST_F(CoreLayouts, LoadingBarStartsEmptyOutOfThePlayersReach) {
  eng::Scene scene;
  eng::Node* root = eng::Layouts::Instantiate(*eng::Layouts::Load("Panel/LoadingPanel"), scene.root());
  const auto* bar = root->Find("Slider")->GetComponent<eng::Slider>();
  EXPECT_EQ(bar->value(), 0.0f);
  EXPECT_EQ(bar->minValue, 0.0f);
  EXPECT_EQ(bar->maxValue, 1.0f);
  EXPECT_FALSE(bar->interactable);
  EXPECT_TRUE(bar->fillRect);
  // The code shows one of the decorations at random: there must be a few, all hidden.
  eng::Node* bg = root->Find("BG");
  EXPECT_GE(bg->childCount(), 2u);
  EXPECT_LE(bg->childCount(), 4u);
  // A decoration left active in the layout would be visible beside the one picked at random.
  for (size_t i = 0; i < bg->childCount(); ++i) EXPECT_FALSE(bg->child(i)->activeSelf()) << i;
}

// Every "Yes" and "No" that share a parent, in every layout shipped.
void CollectAnswers(const json& node, const std::string& path, std::vector<std::pair<std::string, const json*>>& out) {
  const auto children = node.find("children");
  if (children == node.end()) return;
  // Kept per call, so a "Yes" and a "No" make a pair only as direct children of the same node; a
  // "No" one level deeper belongs to another call. If a name occurs twice, the last one counts.
  const json* yes = nullptr;
  const json* no = nullptr;
  for (const json& child : *children) {
    const std::string name = child.value("name", "");
    if (name == "Yes") yes = &child;
    if (name == "No") no = &child;
    CollectAnswers(child, path + "/" + name, out);
  }
  // Both entries are added together, after the recursion into the children has returned. out
  // therefore holds a "No" at each even index and its "Yes" right after it, and the caller steps
  // through it in twos. A node with only one of the two adds nothing.
  if (yes && no) {
    out.emplace_back(path + "/No", no);
    out.emplace_back(path + "/Yes", yes);
  }
}

std::string SpriteOf(const json& node) {
  // The sprite comes from the first Image component. Without one, or when it names no sprite, the
  // result is empty and fails the comparison with a button's picture. value returns a copy of the
  // array, which lives as long as the loop, and the string is returned by value.
  for (const json& c : node.value("components", json::array()))
    if (c.value("type", "") == "Image") return c.value("sprite", "");
  return "";
}

TEST_F(CoreLayouts, YesAndNoStandInTheSamePlacesInEveryDialog) {
  // "No" on the left in the quiet cream, "Yes" on the right in rose, level.
  int dialogs = 0;
  const auto resources = std::filesystem::path(ORLAINE_CONTENT_DIR) / "Resources";
  // Searches the whole directory tree, so a dialog added later is checked without being entered in
  // a list.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
    if (!entry.path().string().ends_with(".layout.json")) continue;
    std::ifstream in(entry.path());
    // The entries in answers point into this document, so it must live until the loop over them is
    // done.
    const json layout = json::parse(in);
    std::vector<std::pair<std::string, const json*>> answers;
    CollectAnswers(layout, entry.path().filename().string(), answers);
    for (size_t i = 0; i + 1 < answers.size(); i += 2) {
      SCOPED_TRACE(answers[i].first);
      ++dialogs;
      const json& no = *answers[i].second;
      const json& yes = *answers[i + 1].second;
      // A missing position counts as 0, 0. If neither answer has one, the comparison of the x
      // values fails, since 0 is not less than 0.
      const auto noPos = no.value("pos", std::vector<double>{0, 0});
      const auto yesPos = yes.value("pos", std::vector<double>{0, 0});
      EXPECT_LT(noPos[0], yesPos[0]);
      EXPECT_EQ(noPos[1], yesPos[1]);
      EXPECT_EQ(SpriteOf(no), "UI/button_cream");
      EXPECT_EQ(SpriteOf(yes), "UI/button_rose");
    }
  }
  // Guards the search itself: if no file matched the ending or no pairs were found, the loops
  // above would check nothing and the test would pass.
  EXPECT_GE(dialogs, 6) << "save, clear, clear-room, delete-doll, the mixer and the exit panel";
}

}  // namespace
}  // namespace orl
