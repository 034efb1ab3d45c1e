// The dress screen's tool bar played from tests/scenario/scripts/dress_tools.play
// at four window shapes: every click reaches its button, the doll's layers hold
// after each undo and redo, and the doll saved after the paste is the look
// whose code was copied; the exported picture is the doll alone. Screenshots land in <build>/scenario-shots/dress_tools/<shape>/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/app/play_script.h"
#include "engine/host/clipboard.h"
#include "game/data/common_data.h"
#include "game/data/local_data_manager.h"
#include "game/dress/look_code.h"
#include "tests/game/logic/doll_picture_checks.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

struct Shape {
  int width, height;
};
const Shape kShapes[] = {{1280, 720}, {1024, 768}, {1600, 600}, {1080, 1920}};

// The dress doll's layout size (Prefabs/Role/Role.layout.json).
constexpr int kDollLayoutWidth = 560, kDollLayoutHeight = 1000;

std::string Name(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

class DressToolsScript : public ::testing::TestWithParam<Shape> {};

TEST_P(DressToolsScript, UndoesRedoesDrawsCopiesPastesExportsAndSaves) {
  const Shape shape = GetParam();
  TempDir data;
  PassFirstRunPrompts(data.path());
  GameHarness game(data.path(), true, eng::SystemLanguage::English, {shape.width, shape.height});
  eng::PlayScript script;
  script.output = [](std::string_view) {};
  script.screenshotDir = std::filesystem::path(ORLAINE_BINARY_DIR) / "scenario-shots" / "dress_tools" / Name(shape);
  const auto result =
      script.RunFile(std::filesystem::path(ORLAINE_SOURCE_DIR) / "tests/scenario/scripts/dress_tools.play", game.host());
  ASSERT_TRUE(result) << result.message;

  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(data.path() / "Pictures")) pictures.push_back(entry.path());
  ASSERT_EQ(pictures.size(), 1u) << "the exported doll";
  ExpectDollPicture(pictures[0], kDollLayoutWidth, kDollLayoutHeight);

  const LookCodeReading copied = ReadLookCode(eng::Clipboard::GetText());
  ASSERT_EQ(copied.problem, LookCodeProblem::None);
  auto saved = LocalDataManager::Instance().ReadData<LocalRoleData>("/BodyDir/BodySave_1.data");
  ASSERT_TRUE(saved);
  std::vector<int> worn = saved->RoleDataIDList();
  std::sort(worn.begin(), worn.end());
  std::vector<int> code = copied.look.items;
  code.push_back(copied.look.body);
  std::sort(code.begin(), code.end());
  EXPECT_EQ(worn, code) << "the pasted look is the copied one";
  EXPECT_EQ(saved->HairColor, copied.look.hairColor);
  EXPECT_GE(code.size(), 8u) << "a random look is complete";
}

INSTANTIATE_TEST_SUITE_P(Shapes, DressToolsScript, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& p) { return "w" + Name(p.param); });

}  // namespace
}  // namespace orl::testing
