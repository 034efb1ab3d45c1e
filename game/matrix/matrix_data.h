#pragma once
// The cross-promotion module's data: which games a game promotes, their store
// links and the module's texts, read from its own tables.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/game_keys.h"
#include "game/data/records.h"
#include "game/matrix/matrix_base.h"

namespace Dress_Matrix {

using GameName = orl::GameName;

// One row of the promotion table.
struct ItemData {
  std::string main_Game;    // the game the row is shown in
  std::string rotate_Game;  // the promoted game: its icon and detail layout
  bool app_Google = false;  // it has a store page; only such rows are shown
  int32_t id_Google = 0;    // its store link in the link table
  bool app_Ios = false;
  int32_t id_Appid = 0;
  int32_t rotate_language = 0;  // its description among the module's texts

  template <class V>
  void Fields(V& v) {
    v("main_Game", main_Game);
    v("rotate_Game", rotate_Game);
    v("app_Google", app_Google);
    v("id_Google", id_Google);
    v("app_Ios", app_Ios);
    v("id_Appid", id_Appid);
    v("rotate_language", rotate_language);
  }
};

// One row of the link table.
struct LinkID {
  int32_t linkId = 0;
  std::string rotate_Link;

  template <class V>
  void Fields(V& v) {
    v("linkId", linkId);
    v("rotate_Link", rotate_Link);
  }
};

// One text of a language file: an ID and its text, as the game's own language rows.
using MutiLanguage = orl::LanguageJsonObject;

class DataManager : public SingleTon<DataManager> {
 public:
  // The module's texts of the chosen language, by id.
  std::map<int32_t, std::string> _DicLanguage;
  // Store addresses by link id.
  std::map<int32_t, std::string> _DicLink;
  // Promotion rows by the game they are shown in, in table order.
  std::map<std::string, std::vector<ItemData>> _DicItemData;

  // The rows `game` lists: those with a store page whose address the desktop
  // can open (http or https), in table order.
  std::vector<ItemData> ShownRows(GameName game) const;
  // The store address of a row; empty when the link table has none.
  std::string StoreLink(const ItemData& row) const;
  // The module's text `id`; a content error when the language file lacks it.
  const std::string& Text(int32_t id) const;
};

class JsonManager {
 public:
  // Reads the chosen language file, the promotion table and the link table.
  // The first row of an id or link id wins, so reading twice adds nothing to
  // those; promotion rows are appended (the manager empties them when it goes).
  static void Init();
};

}  // namespace Dress_Matrix
