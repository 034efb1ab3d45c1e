/*
 * Fills the engine's component registry so that a layout can create a component by its type name.
 * Each entry pairs a name with a component type and, where the layout sets fields, a reader that
 * copies them into the component's members. The entries are grouped by area in file-local
 * functions, which RegisterGameComponents runs once per process, after the engine's own widgets.
 * The quiz group also installs the hook that builds the quiz's choice pools.
 */
#include "game/boot/component_registration.h"

#include "engine/assets/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_registration.h"
#include "game/boot/game_lanuch.h"
#include "game/core/common_object.h"
#include "game/core/escape_key.h"
#include "game/core/traditional_chinese.h"
#include "game/dice/currency_collect.h"
#include "game/data/common_data.h"
#include "game/doll/role_item.h"
#include "game/dress/color_panel.h"
#include "game/dress/custom_color.h"
#include "game/dress/dress_role.h"
#include "game/matrix/matrix_icon.h"
#include "game/panels/age_panel.h"
#include "game/panels/contact_panel.h"
#include "game/panels/guide.h"
#include "game/quiz/quiz_role.h"
#include "game/quiz/select_data.h"
#include "game/room/room_move_item.h"
#include "game/room/room_role.h"

namespace orl {

namespace {

void RegisterCoreComponents() {
  eng::ComponentRegistry::Register<GameLanuch>("GameLanuch", [](GameLanuch& g, eng::FieldReader& f) {
    f.Bool("IsPad", g.IsPad);
  });
  // With no reader given, this registration takes no fields from the layout; a type needs one only
  // when the layout has to set a member.
  eng::ComponentRegistry::Register<CommonObject>("CommonObject");
  eng::ComponentRegistry::Register<TraditionalChinese>("TraditionalChinese",
                                                       [](TraditionalChinese& c, eng::FieldReader& f) {
                                                         f.String("text", c.text);
                                                         f.Picture("sprite", c.sprite);
                                                       });
  eng::ComponentRegistry::Register<EscapeClose>("EscapeClose",
                                                [](EscapeClose& c, eng::FieldReader& f) { f.Bool("closes", c.closes); });
  eng::ComponentRegistry::Register<RoleItem>("RoleItem");
}

void RegisterDressComponents() {
  eng::ComponentRegistry::Register<DressRole>("DressRole");
  eng::ComponentRegistry::Register<ColorPanel>("ColorPanel");
  eng::ComponentRegistry::Register<CustomColor>("CustomColor");
}

void RegisterRoomComponents() {
  eng::ComponentRegistry::Register<RoomMoveItem>("RoomMoveItem", [](RoomMoveItem& item, eng::FieldReader& f) {
    // The table maps the layout's spelling to the enumerator, so "Bg" stores RoomMoveType::Bg; a
    // new move type needs a row here before a layout can name it.
    f.Enum("moveType", item.moveType,
           {{"Body", RoomMoveType::Body},
            {"Bg", RoomMoveType::Bg},
            {"Decorate", RoomMoveType::Decorate},
            {"Chat", RoomMoveType::Chat},
            {"Word", RoomMoveType::Word}});
  });
  eng::ComponentRegistry::Register<RoomRole>("RoomRole");
  eng::ComponentRegistry::Register<RoomGridRole>("RoomGridRole");
}

// A game key written by its name ("Orlaine").
void ReadGameName(eng::FieldReader& f, const char* key, GameName& out) {
  // An absent key leaves out as it was, so the component's own default stands; only a key that is
  // present has to name a game.
  if (!f.Has(key)) return;
  std::string name;
  f.String(key, name);
  const auto game = GameFromKey(name);
  // Fail has to leave this function, since the next line dereferences game, which is empty for an
  // unknown name.
  if (!game) f.Fail(key, "expected the name of a game key");
  out = *game;
}

void RegisterPanelComponents() {
  eng::ComponentRegistry::Register<ButtonArray>("ButtonArray", [](ButtonArray& array, eng::FieldReader& f) {
    f.NodeRefs("btnArray", [&array](std::vector<eng::Node*> nodes) {
      // Clearing first makes the list match the layout's nodes, in their order, even if the array
      // already held entries.
      array.btnArray.clear();
      for (eng::Node* n : nodes) array.btnArray.emplace_back(n->GetComponent<eng::Button>());
    });
  });
  eng::ComponentRegistry::Register<Guide>("Guide");
  eng::ComponentRegistry::Register<ContactPanel>("ContactPanel", [](ContactPanel& p, eng::FieldReader& f) {
    ReadGameName(f, "gameName", p.gameName);
    f.Bool("isAutoShow", p.isAutoShow);
  });
  eng::ComponentRegistry::Register<OpenContactBtn>("OpenContactBtn");
  eng::ComponentRegistry::Register<UnderLine>("UnderLine", [](UnderLine& u, eng::FieldReader& f) {
    f.NodeRef("URL", [&u](eng::Node* n) { u.URL = n; });
    f.NodeRef("URL_UderLine", [&u](eng::Node* n) { u.URL_UderLine = n; });
    f.NodeRef("Line_Image", [&u](eng::Node* n) { u.Line_Image = n; });
    f.Int("Type", u.Type);
  });
}

void RegisterDiceComponents() {
  eng::ComponentRegistry::Register<UICurrentcyCollect>("UICurrentcyCollect",
                                                       [](UICurrentcyCollect& fx, eng::FieldReader& f) {
                                                         f.Float("range", fx.range);
                                                         f.Float("timeToBoom", fx.timeToBoom);
                                                         f.Float("timeToStop", fx.timeToStop);
                                                         f.Float("timeToCollect", fx.timeToCollect);
                                                         f.NodeRef("coin", [&fx](eng::Node* n) { fx.coin = n; });
                                                       });
}

// The hook is a static member of CommonData, so it outlives a reset of the instance and is set
// only once; it looks SelectData up when called, not here.
void RegisterQuiz() {
  eng::ComponentRegistry::Register<QuizRole>("QuizRole");
  // The quiz's choice pools are built from the catalogue once it is loaded.
  CommonData::InitQuizPool = [] { SelectData::Instance().InitPool(); };
}

void RegisterMatrixComponents() {
  using Dress_Matrix::MatrixIcon;
  eng::ComponentRegistry::Register<MatrixIcon>("MatrixIcon", [](MatrixIcon& m, eng::FieldReader& f) {
    f.Bool("IsShake", m.IsShake);
    f.Bool("IsShowBanner", m.IsShowBanner);
    ReadGameName(f, "gameName", m.gameName);
  });
}

}  // namespace

void RegisterGameComponents() {
  // BootGame calls this on every scene load, and nothing clears the flag, so a reload keeps the
  // first registrations. It is set before the work begins, so a later call does not repeat a
  // registration that threw.
  static bool done = false;
  if (done) return;
  done = true;
  eng::RegisterUiComponents();
  RegisterCoreComponents();
  RegisterDressComponents();
  RegisterRoomComponents();
  RegisterPanelComponents();
  RegisterDiceComponents();
  RegisterQuiz();
  RegisterMatrixComponents();
}

}  // namespace orl
