#pragma once
// The system clipboard (text). Without a video system to talk to (headless
// runs, tests) the text is kept inside the process, so copy and paste still
// agree with each other.
#include <string>
#include <string_view>

namespace eng {

class Clipboard {
 public:
  static void SetText(std::string_view text);
  static std::string GetText();
};

}  // namespace eng
