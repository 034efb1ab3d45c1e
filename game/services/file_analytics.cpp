/*
 * Turns each analytics call into one JSON object on a line of its own, so the file can be read
 * back line by line.
 */
#include "game/services/file_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace orl {
namespace {
nlohmann::json ToJson(const AnalyticsValue& v) {
  // The JSON type follows the variant's alternative: the integer 3 is written as 3, the string "3"
  // as "3" in quotes.
  return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}
}  // namespace

void FileAnalytics::InitAnalytics() { Append(nlohmann::json{{"init", true}}.dump()); }

void FileAnalytics::SetProperty(const std::string& name, const AnalyticsValue& value, PropertyType mode) {
  // The mode is stored as its number, so PropertyType::Add is written as 2.
  Append(nlohmann::json{{"property", name}, {"value", ToJson(value)}, {"mode", static_cast<int>(mode)}}.dump());
}

void FileAnalytics::EventTrack(const std::string& name) { Append(nlohmann::json{{"event", name}}.dump()); }

void FileAnalytics::EventTrack(const std::string& name, const AnalyticsParams& parameters) {
  // Starts as an object because a default json value is null; an empty map is thus written as {}.
  nlohmann::json params = nlohmann::json::object();
  for (const auto& [k, v] : parameters) params[k] = ToJson(v);
  Append(nlohmann::json{{"event", name}, {"params", params}}.dump());
}

void FileAnalytics::Append(const std::string& line) {
  // Opened in append mode for each line, so earlier lines stay, and closed on return, which
  // flushes the line.
  std::ofstream out(file_, std::ios::app);
  out << line << '\n';
}

}  // namespace orl
