// The outfit quiz: its choice pools and draws on a small table and on the
// shipped catalogue, and the quiz screen on the real game, clicked through
// the hit test: the entry on the dress screen, the dolls, a round and its
// score, the result window, and every way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/content_error.h"
#include "game/boot/component_registration.h"
#include "game/boot/game_boot.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/doll/doll_colour.h"
#include "game/doll/role_item.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_panel.h"
#include "game/dress/dress_role.h"
#include "game/quiz/complete_window.h"
#include "game/quiz/quiz_role.h"
#include "game/quiz/select_data.h"
#include "game/quiz/select_panel.h"
#include "tests/game/logic/game_harness.h"

namespace orl {
namespace {

using testing::GameHarness;

// ------------------------------------------------------------ pools and draws

class QuizPools : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables and the pools live in singletons that outlast a test, so they are reset both
    // before and after.
    ResetGameState();
    // A fixed seed makes the random draws, and so the counts checked below, the same on each run.
    eng::Random::Seed(11);
  }
  void TearDown() override {
    ResetGameState();
    eng::Resources::SetContentRoot({});
  }

  static void AddRows(BigEquipType category, std::initializer_list<int> ids) {
    for (int id : ids) {
      DressJsonObject row;
      row.ID = id;
      // Only the id and the category are filled in. try_emplace leaves an existing row alone, so
      // adding the same id twice keeps the first.
      row.BigEquipTypeID = category;
      CommonData::Instance().DressTableData.try_emplace(id, row);
    }
  }
  // Returns the live pool, not a copy, which lets a test overwrite it. at() throws for a category
  // that has no pool.
  static std::vector<int32_t>& Pool(BigEquipType category) { return SelectData::Instance().pools.at(category); }
  // Takes the array by value, so sorting leaves the caller's draw as it was. The order of a draw
  // is random and only its members can be compared directly.
  static std::vector<int32_t> Sorted(std::array<int32_t, 3> r) {
    std::sort(r.begin(), r.end());
    return {r.begin(), r.end()};
  }
};

TEST_F(QuizPools, EachCategoryPoolsItsRowsInTableOrderAfterTheFirst) {
  AddRows(BigEquipType::Shoes, {500, 501});
  AddRows(BigEquipType::Neck, {600, 601});
  AddRows(BigEquipType::Shoes, {502, 503});
  SelectData& select = SelectData::Instance();
  select.InitPool();
  // The shoe rows lie on both sides of the neck rows in the order they were added, yet form one
  // pool. 500 is left out as the category's first row, and the second batch loses none: 502 stays.
  EXPECT_EQ(Pool(BigEquipType::Shoes), (std::vector<int32_t>{501, 502, 503}));
  EXPECT_EQ(Pool(BigEquipType::Neck), (std::vector<int32_t>{601}));
  // The flag records that a category's first row has been passed over. Body has no rows, so it has
  // neither the flag nor a pool, not even an empty one.
  EXPECT_TRUE(select.typeCleanFirst[static_cast<int>(BigEquipType::Shoes)]);
  EXPECT_FALSE(select.typeCleanFirst[static_cast<int>(BigEquipType::Body)]);
  EXPECT_FALSE(select.pools.contains(BigEquipType::Body));
  // Built again (the scene's tables loaded again), the pools are the same, not doubled.
  select.InitPool();
  EXPECT_EQ(Pool(BigEquipType::Shoes), (std::vector<int32_t>{501, 502, 503}));
}

TEST_F(QuizPools, TheAnswerComesWithTwoOthersAndThePoolKeepsItsMembers) {
  AddRows(BigEquipType::Shoes, {500, 501, 502, 503});
  SelectData& select = SelectData::Instance();
  select.InitPool();

  // The pool is 501, 502 and 503, so with 502 as the answer the two others can only be 501 and
  // 503. The members are certain although the draw is random.
  EXPECT_EQ(Sorted(select.GetRandomDressId(502)), (std::vector<int32_t>{501, 502, 503}));
  EXPECT_EQ(select.selectType, BigEquipType::Shoes);
  // The answer first, then the two drawn: the same members.
  const auto& pool = Pool(BigEquipType::Shoes);
  ASSERT_EQ(pool.size(), 3u);
  EXPECT_EQ(pool[0], 502);
  EXPECT_EQ(std::set<int32_t>(pool.begin(), pool.end()), (std::set<int32_t>{501, 502, 503}));

  // The category's first row is not in the pool: it is offered with two pool ids and joins the pool.
  const std::array<int32_t, 3> first = select.GetRandomDressId(500);
  // Exactly one 500 and three different ids: the answer is neither missing nor offered twice.
  EXPECT_EQ(std::count(first.begin(), first.end(), 500), 1);
  EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()).size(), 3u);
  // The pool has grown from three ids to four, so from now on 500 can also be drawn as a wrong
  // choice for another answer.
  EXPECT_EQ(std::set<int32_t>(Pool(BigEquipType::Shoes).begin(), Pool(BigEquipType::Shoes).end()),
            (std::set<int32_t>{500, 501, 502, 503}));
}

TEST_F(QuizPools, EveryOrderOfTheThreeChoicesComesOut) {
  AddRows(BigEquipType::Shoes, {500, 501, 502, 503});
  SelectData& select = SelectData::Instance();
  select.InitPool();
  std::set<std::array<int32_t, 3>> orders;
  std::array<int, 3> answerAt{};
  // With the places evenly used, 600 draws put the answer about 200 times in each; the limit of
  // 100 leaves a wide margin. Three ids have 3 * 2 * 1 = 6 orders.
  for (int i = 0; i < 600; ++i) {
    // Only 501..503 can come out with 502: every order of those three is one of six.
    Pool(BigEquipType::Shoes) = {501, 502, 503};
    const auto r = select.GetRandomDressId(502);
    orders.insert(r);
    // The distance from the start is the answer's place, 0 to 2, which is also the index of its
    // counter.
    ++answerAt[std::find(r.begin(), r.end(), 502) - r.begin()];
  }
  EXPECT_EQ(orders.size(), 6u);
  for (int n : answerAt) EXPECT_GT(n, 100) << "the answer shows in every place";
}

TEST_F(QuizPools, ACategoryWithoutTwoOtherItemsIsAContentErrorThatKeepsThePool) {
  // 600 is passed over as the first row, so the pool is 601 and 602. With 601 as the answer only
  // one other is left, and two are needed.
  AddRows(BigEquipType::Neck, {600, 601, 602});
  SelectData& select = SelectData::Instance();
  select.InitPool();
  EXPECT_THROW(select.GetRandomDressId(601), ContentError);
  // The failed draw must not cost the pool any ids, or a later question in the same category would
  // go short.
  EXPECT_EQ(Pool(BigEquipType::Neck), (std::vector<int32_t>{601, 602}));
}

TEST_F(QuizPools, EveryPieceOfTheShippedQuizIsOfferedWithTwoOthersOfItsCategory) {
  // Has to come before Init, which reads the tables from this directory.
  eng::Resources::SetContentRoot(ORLAINE_CONTENT_DIR);
  RegisterGameComponents();  // installs the pool builder that the tables run
  CommonData& data = CommonData::Instance();
  data.Init();
  SelectData& select = SelectData::Instance();
  const auto& suit = data.BookTable.at(SelectPanel::kModelBook).group.suitId;
  ASSERT_FALSE(suit.empty());
  for (int32_t answer : suit) {
    SCOPED_TRACE(answer);
    // The answer's own row names the category, and the category's DressPath row names its take-off
    // button, whose id must not turn up among the choices.
    const BigEquipType category = data.DressTableData.at(answer).BigEquipTypeID;
    const int32_t takeOff = data.DressPath.at(static_cast<int>(category)).DeleteID;
    // One draw could miss a bad id by luck. Repeating it also runs each draw on the pool as the
    // draw before left it.
    for (int draw = 0; draw < 50; ++draw) {
      const auto r = select.GetRandomDressId(answer);
      EXPECT_EQ(std::set<int32_t>(r.begin(), r.end()).size(), 3u);
      EXPECT_NE(std::find(r.begin(), r.end(), answer), r.end());
      for (int32_t id : r) {
        EXPECT_EQ(data.DressTableData.at(id).BigEquipTypeID, category) << id;
        if (category != BigEquipType::Body) {
          EXPECT_NE(id, takeOff) << "a take-off button is no choice";
        }
      }
    }
  }
}

// ------------------------------------------------------------ the quiz screen

constexpr const char* kQuiz = "CanvasRoot/Canvas/selectPanel(Clone)";
// The result window is a child of the quiz panel, so its path continues the quiz's path.
constexpr const char* kResult = "CanvasRoot/Canvas/selectPanel(Clone)/CompleteWindow(Clone)";

// Lists the ids in the order the pictures are found in the doll's tree. Tests that care about
// stacking compare this list as it is; those that care only about what is worn sort it first.
std::vector<int> LayersOf(const eng::Node& doll) {
  std::vector<RoleItem*> pictures;
  doll.GetComponentsInChildren(pictures, true);
  std::vector<int> ids;
  for (const RoleItem* p : pictures) ids.push_back(p->m_table.ID);
  return ids;
}

// An overlay is the picture's first child. The result is null for a picture without children, so
// callers check it before reading its sprite.
eng::Image* OverlayOf(const RoleItem& picture) {
  return picture.node().childCount() ? picture.node().child(0)->GetComponent<eng::Image>() : nullptr;
}

// A temporary install past the first-run prompts, so no guide covers the dress screen.
struct PastPrompts {
  // Prepares the directory while this object is built, so it is ready before a game starts on it.
  // dir is declared below, but members are always built before the constructor's body runs.
  PastPrompts() { testing::PassFirstRunPrompts(dir.path()); }
  testing::TempDir dir;
};

class Quiz : public ::testing::Test {
 protected:
  void SetUp() override { game.Frames(6); }

  CommonData& data() { return CommonData::Instance(); }
  PanelController& panels() { return PanelController::Instance(); }
  // Looked up afresh on each call and null once the quiz has closed, which the tests use to see
  // that it has gone. A pointer kept from before would not show that.
  SelectPanel* quiz() { return static_cast<SelectPanel*>(panels().Registered(SelectPanel::kTypeName)); }
  // A reference into the loaded table, so a test that adds pieces to the suit before opening the
  // quiz changes what is asked and what is expected together.
  const std::vector<int32_t>& suit() { return data().BookTable.at(SelectPanel::kModelBook).group.suitId; }

  // game.Click returns an empty text on success, so a failure prints the reason in the test's
  // output.
  void Click(const std::string& path) { ASSERT_EQ(game.Click(path), ""); }
  // The dress screen with a fringe on the doll, the suit book closed, then the quiz from its menu.
  void OpenQuizFromDress() {
    // Each step clears the way for the next: the dress screen opens, its book has time to appear
    // and is closed, and only then can the quiz button in the menu be reached by a tap.
    panels().Open<DressPanel>({DressOpenType::Create});
    game.Seconds(1.2);
    panels().Close("BookPanel");
    DressData::Instance().GridItem(2003)->OnClickItem();
    game.Frames(3);
    // Taken before the quiz opens, so that a test can later show that the player's own doll came
    // back with the same layers in the same order.
    dressLayers = LayersOf(DressRole::Instance()->node());
    ASSERT_EQ(dressLayers.size(), 2u);
    Click("CanvasRoot/Canvas/DressPanel(Clone)/UI/MenuPanel/QuizButton");
    game.Seconds(0.3);  // the press feedback
    ASSERT_NE(quiz(), nullptr);
  }
  // Clicks the right choice of every question but those in `wrong`.
  void PlayRound(const std::set<int>& wrong) {
    // Read from the quiz's own list, so the helper also plays a suit that is not seven pieces
    // long.
    const int questions = static_cast<int>(SelectData::Instance().SuitIdArr.size());
    for (int q = 0; q < questions; ++q) {
      // Stops the round if a tap did not move the quiz on by exactly one question; otherwise later
      // picks would be matched with the wrong answer.
      ASSERT_EQ(quiz()->question(), q);
      const auto& choices = quiz()->choices();
      // The choices are shuffled, so the right one is searched for by id. A position of 3 would
      // mean that the answer was not offered at all.
      const int right = static_cast<int>(std::find(choices.begin(), choices.end(), suit()[q]) - choices.begin());
      ASSERT_LT(right, 3);
      // A wrong pick is the next choice round: 0 gives 1, 1 gives 2, and 2 gives 3 % 3 = 0. The
      // three ids differ, so it cannot be the answer.
      const int pick = wrong.contains(q) ? (right + 1) % 3 : right;
      // Keeps adding from round to round, so a test that plays more than once empties the list
      // before it compares.
      chosen.push_back(choices[pick]);
      Click(std::string(kQuiz) + "/selectWindow/item_" + std::to_string(pick));
    }
  }
  std::string TextAt(const std::string& path) { return game.TextAt(path); }
  bool Active(const std::string& path) { return game.Active(path); }
  int ResultWindows() {
    int n = 0;
    // Counted among the panel's children, because looking up the path would find one window and
    // not reveal a second.
    for (const auto& child : quiz()->panelTransform->children()) n += child->name() == "CompleteWindow(Clone)";
    return n;
  }
  // The model's layers: the starting eyes and the suit, bottom to top.
  std::vector<int> ModelLayers() {
    // Works on a copy, since the suit itself must keep its question order. The starting eyes are
    // not part of the suit and are added before sorting by layer.
    std::vector<int32_t> ids(suit().begin(), suit().end());
    ids.push_back(SelectPanel::kStartItem);
    std::sort(ids.begin(), ids.end(), [&](int a, int b) {
      return data().DressTableData.at(a).layerIndex01 < data().DressTableData.at(b).layerIndex01;
    });
    return {ids.begin(), ids.end()};
  }

  // Must stay above game, whose initialiser uses this directory. Members are destroyed in reverse
  // order, so the directory also outlasts the game running on it.
  PastPrompts install;
  GameHarness game{install.dir.path()};
  std::vector<int> dressLayers;
  std::vector<int32_t> chosen;
};

TEST_F(Quiz, OpensOverTheDressScreenWithTheModelInHerSuitAndThePlayersDollBare) {
  OpenQuizFromDress();
  // Over the dress screen, which stays open under it.
  EXPECT_TRUE(panels().IsOpen("DressPanel"));
  eng::Node* layer = panels().Layer(PanelOrder::Canvas);
  EXPECT_GT(quiz()->panelTransform->GetSiblingIndex(), game.Find("CanvasRoot/Canvas/DressPanel(Clone)")->GetSiblingIndex());
  // Last among its siblings, so it lies above everything else on this layer, not just above the
  // dress screen.
  EXPECT_EQ(layer->child(layer->childCount() - 1), quiz()->panelTransform.Get());

  // Compared unsorted, so the stacking order is checked along with the pieces. The player's doll
  // beside it starts with the eyes alone.
  EXPECT_EQ(LayersOf(quiz()->example()->node()), ModelLayers());
  EXPECT_EQ(LayersOf(quiz()->content()->node()), std::vector<int>{SelectPanel::kStartItem});
  EXPECT_EQ(TextAt(std::string(kQuiz) + "/selectWindow/Progress"), "Piece 1 of 7");
  EXPECT_EQ(TextAt(std::string(kQuiz) + "/Head/Text"), "Outfit Quiz");

  // Every layer shows its picture; the hair is tinted from the colour table, its highlight is not.
  ILoader& loader = LoaderManager::Instance().loader();
  // The expected colour is followed through the tables: the global setting gives a colour id, its
  // BodyColor row gives a label, and the label gives the colour.
  const eng::Color hair = ColorFromLabel(data().BodyColor.at(data().GlobalInt("SelectHairColorID")).colorLabel);
  for (const auto& [id, handle] : quiz()->example()->pictures()) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->image()->sprite, loader.GetABSprite(std::to_string(id)));
    const BigEquipType category = data().DressTableData.at(id).BigEquipTypeID;
    // Only front and back hair have a tint and a highlight to check; for any other layer the
    // picture above is enough.
    if (category != BigEquipType::FrontHair && category != BigEquipType::BackHair) continue;
    EXPECT_EQ(handle->image()->color, hair);
    eng::Image* light = OverlayOf(*handle);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->sprite, loader.GetABSprite(std::to_string(id) + "light"));
    // White leaves a picture's own colours unchanged, so the hair's tint has not been passed on to
    // the highlight.
    EXPECT_EQ(light->color, eng::Color::White());
  }
  // Each choice shows its item's thumbnail.
  for (int i = 0; i < 3; ++i) {
    const int32_t id = quiz()->choices()[i];
    const auto category = static_cast<int>(data().DressTableData.at(id).BigEquipTypeID);
    auto* thumb = game.Find(std::string(kQuiz) + "/selectWindow/item_" + std::to_string(i) + "/sprImg")
                      ->GetComponent<eng::Image>();
    // A choice shows a thumbnail, looked up under the category's picture name and then by id. The
    // doll's layers use a different lookup that takes the id alone.
    EXPECT_EQ(thumb->sprite, loader.GetSpriteFromAB(data().DressPath.at(category).picName, std::to_string(id)));
    EXPECT_TRUE(thumb->enabled());
  }
}

TEST_F(Quiz, ARoundScoresEachAnswerAndEndsAtTheLastPiece) {
  struct Case {
    std::set<int> wrong;
    const char* title;
    const char* score;
  };
  // The scores follow from the misses: 7 - 0 = 7, 7 - 1 = 6 and 7 - 4 = 3. Each pass plays from
  // the dress screen to the result and closes everything again, so the next one starts from the
  // same state.
  for (const Case& c : {Case{{}, "Perfect Match!", "7 of 7 pieces right!"},
                        Case{{3}, "Great Eye!", "6 of 7 pieces right!"},
                        Case{{0, 2, 4, 6}, "Nice Try!", "3 of 7 pieces right!"}}) {
    SCOPED_TRACE(c.title);
    OpenQuizFromDress();
    chosen.clear();
    PlayRound(c.wrong);
    const SelectData& select = SelectData::Instance();
    for (int q = 0; q < 7; ++q) EXPECT_EQ(select.selectResultBool[q], !c.wrong.contains(q)) << q;
    // The player's doll wears every piece chosen, right or wrong.
    std::vector<int> worn = LayersOf(quiz()->content()->node());
    // The doll lists its pieces by layer and chosen lists them by question, so both are sorted
    // before they are compared.
    std::sort(worn.begin(), worn.end());
    std::vector<int> expected(chosen.begin(), chosen.end());
    expected.push_back(SelectPanel::kStartItem);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(worn, expected);

    // The round is over: one result window, and no choice is left to tap.
    EXPECT_TRUE(quiz()->roundOver());
    EXPECT_EQ(ResultWindows(), 1);
    EXPECT_FALSE(Active(std::string(kQuiz) + "/selectWindow/item_0"));
    // Called directly because the choice is hidden and cannot be tapped. After the last piece it
    // must neither open a second window nor add a layer.
    quiz()->Choose(0);
    EXPECT_EQ(ResultWindows(), 1);
    EXPECT_EQ(worn.size(), LayersOf(quiz()->content()->node()).size());

    EXPECT_EQ(TextAt(std::string(kResult) + "/Head/Text"), c.title);
    EXPECT_EQ(TextAt(std::string(kResult) + "/tipText"), c.score);
    EXPECT_EQ(TextAt(std::string(kQuiz) + "/selectWindow/Prompt"), c.score);
    EXPECT_FALSE(Active(std::string(kResult) + "/adBtn")) << "no video is offered for a reward nothing reads";
    for (int q = 0; q < 7; ++q) {
      const std::string slot = std::string(kResult) + "/Items/item_" + std::to_string(q);
      // Each slot shows exactly one of its two marks, and the slots follow the question order, so
      // slot q belongs to question q.
      EXPECT_EQ(Active(slot + "/wrong"), c.wrong.contains(q)) << q;
      EXPECT_EQ(Active(slot + "/right"), !c.wrong.contains(q)) << q;
    }
    // The result doll wears the model's suit whatever the player chose, even after a round with
    // four misses.
    EXPECT_EQ(LayersOf(quiz()->result()->girl()->node()), ModelLayers());
    // The result window covers the quiz until it is closed.
    Click(std::string(kResult) + "/continueBtn");
    game.Seconds(0.3);
    // This tap works only once the result window has gone, since it is checked against what lies
    // on top.
    Click(std::string(kQuiz) + "/Close");
    game.Seconds(0.3);
    ASSERT_EQ(quiz(), nullptr);
    panels().Close("DressPanel");
    game.Frames(2);
  }
}

TEST_F(Quiz, TheResultFillsASlotForEveryPieceAndDrawsHairAndHandOverlays) {
  // A suit of nine pieces, one of them hand-held.
  auto& items = data().BookTable.at(SelectPanel::kModelBook).group.suitId;
  // Added before the quiz opens, so the nine pieces are in place when the round is set up: the
  // usual seven and these two.
  items.push_back(16001);
  items.push_back(18002);
  OpenQuizFromDress();
  EXPECT_EQ(TextAt(std::string(kQuiz) + "/selectWindow/Progress"), "Piece 1 of 9");
  PlayRound({});
  ASSERT_NE(quiz()->result(), nullptr);
  eng::Node* slots = game.Find(std::string(kResult) + "/Items");
  ASSERT_EQ(slots->childCount(), 9u);
  ILoader& loader = LoaderManager::Instance().loader();
  for (size_t c = 0; c < 9; ++c) {
    const auto category = static_cast<int>(data().DressTableData.at(items[c]).BigEquipTypeID);
    // The slots are named by position and follow the suit's order, not the layer order used on the
    // doll.
    EXPECT_EQ(slots->child(c)->name(), "item_" + std::to_string(c));
    EXPECT_EQ(slots->child(c)->Find("sprImg")->GetComponent<eng::Image>()->sprite,
              loader.GetSpriteFromAB(data().DressPath.at(category).picName, std::to_string(items[c])));
  }
  // The result doll's overlays are the highlight and the hand line, the line in the body's skin colour.
  const auto& pictures = quiz()->result()->girl()->pictures();
  for (int32_t hairId : {2004, 3004}) {
    eng::Image* light = OverlayOf(*pictures.at(hairId));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->sprite, loader.GetABSprite(std::to_string(hairId) + "light"));
  }
  // The hand overlay is named after its item with "line" added, where hair uses "light". Unlike
  // the highlight it is tinted, with the colour that the row of body 1003 points to.
  eng::Image* line = OverlayOf(*pictures.at(16001));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->sprite, loader.GetABSprite("16001line"));
  EXPECT_EQ(line->color, ColorFromLabel(data().BodyColor.at(data().DressTableData.at(1003).colorId).colorLabel));
}

TEST_F(Quiz, TheReturnButtonClosesOnlyTheQuizAndLeavesTheDollAsItWas) {
  OpenQuizFromDress();
  // The ids whose picture is still there, noted before any answer; entries with an empty handle
  // are skipped. The quiz's dolls are built from RoleItem pictures too, and those must not end up
  // in the dress screen's own register.
  const std::vector<int> registered = [] {
    std::vector<int> ids;
    for (const auto& [id, picture] : DressData::Instance().RoleItemDict)
      if (picture) ids.push_back(id);
    return ids;
  }();
  // Two answers put pieces on the quiz's doll and leave the round half played, so closing now
  // tests an unfinished quiz.
  Click(std::string(kQuiz) + "/selectWindow/item_0");
  Click(std::string(kQuiz) + "/selectWindow/item_1");
  Click(std::string(kQuiz) + "/Close");
  game.Seconds(0.3);
  EXPECT_EQ(quiz(), nullptr);
  EXPECT_EQ(game.Find(kQuiz), nullptr);
  ASSERT_TRUE(panels().IsOpen("DressPanel"));
  EXPECT_EQ(LayersOf(DressRole::Instance()->node()), dressLayers);
  std::vector<int> now;
  for (const auto& [id, picture] : DressData::Instance().RoleItemDict)
    if (picture) now.push_back(id);
  EXPECT_EQ(now, registered);
  // The dress screen takes taps again: its quiz button opens a fresh quiz.
  Click("CanvasRoot/Canvas/DressPanel(Clone)/UI/MenuPanel/QuizButton");
  game.Seconds(0.3);
  ASSERT_NE(quiz(), nullptr);
  // The closed round had reached its third question; the new quiz starts at the first and does not
  // pick up from there.
  EXPECT_EQ(quiz()->question(), 0);
}

TEST_F(Quiz, ContinueClosesOnlyTheResultAndAnotherRoundStartsAfresh) {
  OpenQuizFromDress();
  PlayRound({1});
  Click(std::string(kResult) + "/continueBtn");
  game.Seconds(0.3);
  EXPECT_EQ(game.Find(kResult), nullptr);
  ASSERT_NE(quiz(), nullptr);
  // Closing the result does not reopen the round: the quiz stays finished until another round is
  // asked for.
  EXPECT_TRUE(quiz()->roundOver());
  EXPECT_EQ(TextAt(std::string(kQuiz) + "/selectWindow/Progress"), "All done!");

  Click(std::string(kQuiz) + "/selectWindow/Again");
  game.Seconds(0.3);
  EXPECT_FALSE(quiz()->roundOver());
  EXPECT_EQ(quiz()->question(), 0);
  // The seven pieces from the last round have come off, and only the starting eyes remain.
  EXPECT_EQ(LayersOf(quiz()->content()->node()), std::vector<int>{SelectPanel::kStartItem});
  EXPECT_TRUE(Active(std::string(kQuiz) + "/selectWindow/item_2"));
  EXPECT_FALSE(Active(std::string(kQuiz) + "/selectWindow/Again"));
  // The round before had six right answers; if they were kept, they would count towards the new
  // score.
  EXPECT_EQ(SelectData::Instance().RightCount(), 0);
  chosen.clear();
  PlayRound({});
  EXPECT_EQ(TextAt(std::string(kResult) + "/tipText"), "7 of 7 pieces right!");
}

TEST_F(Quiz, WearThisOutfitDressesTheDressScreensDollInTheSuit) {
  OpenQuizFromDress();
  // Two misses on purpose: the quiz's doll now wears two wrong pieces, so the check below can tell
  // the suit from the player's own choices.
  PlayRound({0, 5});
  Click(std::string(kResult) + "/dressBtn");
  game.Seconds(0.3);
  EXPECT_EQ(quiz(), nullptr);
  game.Frames(3);
  ASSERT_TRUE(panels().IsOpen("DressPanel"));
  // As the suit book's dress-this-suit does: everything comes off, then the suit goes on.
  std::vector<int> worn = LayersOf(DressRole::Instance()->node());
  std::sort(worn.begin(), worn.end());
  // The suit alone, without the quiz's starting eyes: those belong to the quiz's dolls and are not
  // carried over to the dress screen.
  std::vector<int> expected(suit().begin(), suit().end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(worn, expected);
}

}  // namespace
}  // namespace orl
