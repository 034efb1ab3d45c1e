#pragma once
// A fault in the game's data: a missing resource, table row or text, or a record line
// that does not read as its record type. It aborts the step that needed the data.
#include <stdexcept>
#include <string>
#include <string_view>

namespace orl {

class ContentError : public std::runtime_error {
 public:
  // A problem of a whole resource: "Table/global: resource not found".
  ContentError(std::string_view source, std::string_view problem)
      : ContentError(source, 0, problem) {}

  // A problem of one line (from 1): "Table/global line 4: duplicate key \"BGbigId\"".
  ContentError(std::string_view source, int line, std::string_view problem)
      : std::runtime_error(Compose(source, line, problem)),
        source_(source),
        line_(line),
        problem_(problem) {}

  const std::string& Source() const { return source_; }
  int Line() const { return line_; }  // 0 when the problem is not tied to a line
  const std::string& Problem() const { return problem_; }

 private:
  static std::string Compose(std::string_view source, int line, std::string_view problem) {
    std::string text(source);
    if (line > 0) text += " line " + std::to_string(line);
    text += ": ";
    text += problem;
    return text;
  }

  std::string source_;
  int line_;
  std::string problem_;
};

}  // namespace orl
