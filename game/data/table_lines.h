#pragma once
// The line layout of every table resource:
//
//   [
//   {"ID": 1, ...},
//   {"ID": 2, ...}
//   ]
//
// The text is split at line feeds; the first line holds "[" and the last "]" (no line
// feed after it); every line between holds one JSON object, and anything after the object
// on its line (the separating comma) is ignored. A carriage return ending a line is white
// space. Any byte sequence is handled: what is not a table is a ContentError.
#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace orl {

// Limits that keep hostile input cheap; real tables stay far below them.
inline constexpr std::size_t kMaxTableLineBytes = 1 << 20;
inline constexpr int kMaxTableNesting = 32;

// Calls `visit(line, object)` for each record line in file order, `line` counted from 1.
// Throws ContentError naming `source` and the line when the text is not a table or a
// record line holds no JSON object; errors thrown by `visit` pass through.
void ForEachTableRecord(std::string_view source, std::string_view text,
                        const std::function<void(int line, const nlohmann::json& object)>& visit);

}  // namespace orl
