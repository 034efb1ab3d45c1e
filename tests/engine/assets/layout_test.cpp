/*
 * Parses JSON layouts into node trees and checks both the built result and the errors for bad
 * input. A test component, Probe, is registered with one reader call per kind of field, so the
 * layouts can exercise numbers, text, colours, node references, enums and pictures. Good layouts
 * go through Parse and then Instantiate under a parent node. Bad ones must already fail in Parse,
 * with a LayoutError that says where the trouble is.
 */
#include "engine/assets/layout.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/scene/scene.h"

using namespace eng;

namespace {

// Has a field for each kind of value the reader handles, with defaults that differ from what the
// good layout sets. Awake notes whether target was already filled in, which shows that references
// are resolved before Awake runs.
struct Probe : Component {
  float speed = 1;
  std::string label;
  Color tint;
  Node* target = nullptr;
  std::vector<Node*> targets;
  std::shared_ptr<Picture> picture;
  bool targetKnownAtAwake = false;
  enum class Mode { Off, On } mode = Mode::Off;
  void Awake() override { targetKnownAtAwake = target != nullptr; }
};

class LayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Ties JSON names to members. A name in the layout that is not asked for here, such as "sped",
    // is an error. The list of nodes arrives through a callback instead of being written straight
    // into the member.
    ComponentRegistry::Register<Probe>("Probe", [](Probe& p, FieldReader& f) {
      f.Float("speed", p.speed);
      f.String("label", p.label);
      f.Color("tint", p.tint);
      f.NodeRef("target", p.target);
      f.NodeRefs("targets", [&p](std::vector<Node*> nodes) { p.targets = std::move(nodes); });
      f.Enum("mode", p.mode, {{"Off", Probe::Mode::Off}, {"On", Probe::Mode::On}});
      f.Picture("picture", p.picture);
    });
  }
  struct Case { const char* text; const char* expected; };
  // Each text fails to load with an error containing its expected part.
  void RunBrokenCases(std::span<const Case> cases);

  // Must stay above parent, whose initialiser uses it: members are initialised in the order they
  // are declared.
  Scene scene;
  Node* parent = scene.CreateNode("Parent");
};

// Node paths start at the node that holds the component, and the empty path means that node
// itself. The colour's last two digits are alpha, 0x80 or 128 of 255. Body's anchors span its
// whole parent with no extra size, so it should come out at 200 x 50.
constexpr const char* kGood = R"({
  "name": "Item",
  "size": [200, 50],
  "components": [{"type": "Probe", "speed": 2.5, "label": "hi", "tint": "#FF000080",
                  "target": "Body/Label", "targets": ["Body/Label", "", "Body"], "mode": "On"}],
  "children": [
    {"name": "Body", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
     "children": [{"name": "Label", "active": false, "pos": [3, 4]}]}
  ]
})";

TEST_F(LayoutTest, InstantiatesNamedCloneWithFieldsAndResolvedReferences) {
  auto layout = Layouts::Parse(kGood, "Prefabs/Item");
  Node* a = Layouts::Instantiate(*layout, *parent);
  // A second copy from the same parsed layout shows that a layout can be reused and that the
  // copies share no nodes.
  Node* b = Layouts::Instantiate(*layout, *parent);
  EXPECT_EQ(a->name(), "Item(Clone)");
  EXPECT_EQ(parent->childCount(), 2u);
  EXPECT_EQ(parent->child(1), b);

  auto* probe = a->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_FLOAT_EQ(probe->speed, 2.5f);
  EXPECT_EQ(probe->label, "hi");
  EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(probe->mode, Probe::Mode::On);
  EXPECT_EQ(probe->target, a->Find("Body/Label"));
  // The order of the list is kept, and its empty middle entry becomes a, the root of the copy.
  EXPECT_EQ(probe->targets, (std::vector<Node*>{a->Find("Body/Label"), a, a->Find("Body")}));
  EXPECT_TRUE(probe->targetKnownAtAwake);
  EXPECT_FALSE(a->Find("Body/Label")->activeSelf());
  EXPECT_FLOAT_EQ(a->Find("Body")->rect().rect().width, 200);  // stretched to the parent
  EXPECT_NE(b->GetComponent<Probe>()->target, probe->target);   // each copy points into itself
}

TEST_F(LayoutTest, MalformedLayoutsGiveOneClearErrorNamingFileAndPlace) {
  // The first text breaks off inside "children", and the error still names the node and field
  // being read. References are checked against the layout's own tree, so a path to no node fails
  // before anything is built.
  const Case cases[] = {
      {R"({"name": "X", "children": [)", "Panel/Broken: node \"X\": field \"children\": not valid JSON"},
      {R"({"name": "X", "children": [{"name": "Y", "components": [{"type": "Nope"}]}]})",
       "Panel/Broken: node \"X/Y\": unknown component type \"Nope\""},
      {R"({"name": "X", "components": [{"type": "Probe", "speed": "fast"}]})",
       "Panel/Broken: node \"X\": component Probe: field \"speed\": expected a number"},
      {R"({"name": "X", "components": [{"type": "Probe", "sped": 1}]})",
       "component Probe: unknown field \"sped\""},
      {R"({"name": "X", "components": [{"type": "Probe", "target": "Missing"}]})",
       "field \"target\": no node at \"Missing\""},
      {R"({"name": "X", "components": [{"type": "Probe", "targets": "X"}]})",
       "field \"targets\": expected a list of node paths"},
      {R"({"name": "X", "components": [{"type": "Probe", "targets": ["", 3]}]})",
       "field \"targets\": expected a list of node paths"},
      {R"({"name": "X", "components": [{"type": "Probe", "targets": ["", "Missing"]}]})",
       "field \"targets\": no node at \"Missing\""},
      {R"({"name": "X", "pos": [1]})", "node \"X\": \"pos\" must be [x, y]"},
      {R"({"name": "X", "colour": 1})", "unknown node field \"colour\""},
  };
  RunBrokenCases(cases);
}

// Values no layout means, which once escaped as bare JSON errors, opened files
// anywhere, or turned positions into NaN.
TEST_F(LayoutTest, HostileValuesAreLayoutErrorsNamingFileAndNode) {
  // 1e400 is too large for a double, so the JSON parser itself refuses it, and the error must
  // still name file and node. Values such as 1e38 do parse and are stopped by the layout's own
  // limits. The mode 4294967297 is 2^32 + 1, which would turn into 1, a valid mode, if cut to 32
  // bits. Nodes without a name are called after the file or by their index from zero, as in
  // "Broken/#1".
  const Case cases[] = {
      {R"({"name": "X", "children": [{"name": "Y", "size": [1e400, 0]}]})",
       "Panel/Broken: node \"X/Y\": field \"size\": [json.exception.out_of_range.406]"},
      {R"({"children": [{}, {"pos": [0, -1e400]}]})", "Panel/Broken: node \"Broken/#1\": field \"pos\""},
      {R"({"name": "X", "components": [{"type": "Probe", "speed": 1e999}]})",
       "Panel/Broken: node \"X\": field \"components/#0/speed\""},
      {R"({"name": "X", "size": [1e38, 1e38]})", "Panel/Broken: node \"X\": \"size\" must be [x, y]"},
      {R"({"name": "X", "pos": [5, 1e7]})", "node \"X\": \"pos\" must be [x, y]"},
      {R"({"name": "X", "rotation": 1e300})", "node \"X\": \"rotation\" must be a number within"},
      {R"({"name": "X", "scale": -1e30})", "node \"X\": \"scale\" must be a number within"},
      {R"({"name": "X", "scale": [1, 1e30]})", "node \"X\": \"scale\" must be [x, y]"},
      {R"({"name": "X", "z": 1e300})", "node \"X\": \"z\" must be a number within"},
      {R"({"name": "X", "components": [{"type": "Probe", "speed": 1e300}]})",
       "node \"X\": component Probe: field \"speed\": expected a number within"},
      {R"({"name": "X", "components": [{"type": "Probe", "tint": [1, 1, 1e39]}]})",
       "node \"X\": component Probe: field \"tint\""},
      {R"({"name": "X", "components": [{"type": "Probe", "mode": 4294967297}]})",
       "node \"X\": component Probe: field \"mode\""},
      {R"({"name": "X", "components": [{"type": "Probe", "picture": {"thumb": "../../x", "name": "a"}}]})",
       "node \"X\": component Probe: field \"picture\": \"../../x\" is no thumbnail archive name"},
      {R"({"name": "X", "components": [{"type": "Probe", "picture": {"thumb": "/etc/x", "name": "a"}}]})",
       "\"/etc/x\" is no thumbnail archive name"},
      {R"({"name": "X", "components": [{"type": "Probe", "picture": {"thumb": "", "name": "a"}}]})",
       "\"\" is no thumbnail archive name"},
  };
  RunBrokenCases(cases);
}

// The other side of the limits: a million, negative sizes and more than one full turn are
// accepted. An enum may also be given by its number, so mode 1 reads as On.
TEST_F(LayoutTest, LargeButSaneNumbersAreRead) {
  auto layout = Layouts::Parse(R"({"name": "X", "size": [1e6, -1e6], "rotation": 720, "scale": 0.001,
                                   "components": [{"type": "Probe", "speed": -1e6, "mode": 1}]})",
                               "Prefabs/Big");
  Node* x = Layouts::Instantiate(*layout, *parent);
  EXPECT_FLOAT_EQ(x->rect().sizeDelta().x, 1e6f);
  EXPECT_FLOAT_EQ(x->GetComponent<Probe>()->speed, -1e6f);
  EXPECT_EQ(x->GetComponent<Probe>()->mode, Probe::Mode::On);
}

// Stops at Parse, so a case passes only if the error comes before any node is made. An exception
// of another type is not caught here and fails the test.
void LayoutTest::RunBrokenCases(std::span<const Case> cases) {
  for (const auto& c : cases) {
    // Adds the layout text to any failure below, since the cases share these lines.
    SCOPED_TRACE(c.text);
    try {
      Layouts::Parse(c.text, "Panel/Broken");
      ADD_FAILURE() << "no error";
    } catch (const LayoutError& e) {
      // Looks for a part of the message, so a case may leave out the file name or the end.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  // Nothing of a failed load lingers, and the next load works.
  EXPECT_EQ(parent->childCount(), 0u);
  EXPECT_NO_THROW(Layouts::Instantiate(*Layouts::Parse(kGood, "Prefabs/Item"), *parent));
}

}  // namespace
