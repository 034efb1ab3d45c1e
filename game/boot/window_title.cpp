/*
 * Looks the title up in two steps, first the language list for the name of a table and then that
 * table for the text, with any std::exception on the way turned into a warning and the fallback
 * title.
 */
#include "game/boot/window_title.h"

#include <exception>

#include "engine/scene/log.h"
#include "game/data/records.h"
#include "game/data/table_manager.h"

namespace orl {

std::string WindowTitle(eng::SystemLanguage language) {
  try {
    // The language's table as LanguageManager::Init finds it: row (number + 1).
    TableMap<int, LanguageInfoJsonObject> languages("Table/default_language");
    TableManager::Instance().LoadTable("Table/default_language", languages);
    const std::string table = "Table/" + languages.at(static_cast<int>(language) + 1).jsonName;
    TableMap<int, LanguageJsonObject> texts(table);
    TableManager::Instance().LoadTable(table, texts);
    const std::string& title = texts.at(kWindowTitleText).text;
    // An empty text counts as missing and falls through to the fallback, without a warning.
    if (!title.empty()) return title;
  } catch (const std::exception& e) {
    eng::LogWarning(std::string("window title: ") + e.what());
  }
  return kFallbackWindowTitle;
}

}  // namespace orl
