#pragma once
// Drives a running game the way a player does, one command a line:
//   wait SECONDS | frames N | click PATH | press PATH | release | drag PATH DX DY
//   key NAME | type TEXT | focus lost|gained | window WxH | screenshot FILE
//   expect PATH active|inactive|exists|missing | expect PATH text=TEXT | log TEXT
// PATH is a slash path from the scene root; a step may end in [N]. Blank lines
// and lines starting with '#' are skipped. A click goes through the real hit
// test at the centre of its target, so a hidden or covered target cannot be
// clicked: the script fails there, naming the line and what is in the way.
// docs/play-scripts.md has the details. Each command is one handler function in
// play_script.cpp's command table: a new command is a function and a row.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace eng {

class AppHost;
class Node;

struct PlayScriptResult {
  bool ok = true;
  int line = 0;         // 1-based line of the failure (0 when none)
  std::string message;  // "line 7: click Canvas/Start: covered by Canvas/Popup(Clone)/Mask"
  explicit operator bool() const { return ok; }
};

class PlayScript {
 public:
  // Where `log` lines and progress go (default: standard output).
  std::function<void(std::string_view)> output;
  // Relative screenshot paths are taken from here (default: the working directory).
  std::filesystem::path screenshotDir;

  PlayScriptResult Run(const std::vector<std::string>& lines, AppHost& host);
  PlayScriptResult RunText(std::string_view text, AppHost& host);
  PlayScriptResult RunFile(const std::filesystem::path& file, AppHost& host);

  // Where a click on `node` lands (screen pixels, y up), or an explanation of
  // why it cannot land there ("inactive (Canvas/Panel is hidden)", "covered
  // by ...", "outside the screen", ...). Used by the click, press and drag commands.
  static bool Reach(AppHost& host, const Node& node, Vec2& point, std::string& why);

  // One line being run, as its command's handler sees it (play_script.cpp).
  struct Call;

 private:
  bool Execute(std::string_view line, AppHost& host, std::string& error);
  void Release(AppHost& host);
  void Say(std::string_view text) const;

  bool held_ = false;
  Vec2 heldAt_{};
};

}  // namespace eng
