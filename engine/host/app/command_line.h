#pragma once
// The executable's platform options (not game configuration):
//   --headless  --play-script FILE  --data-dir DIR  --pictures-dir DIR
//   --lang CODE  --window WxH  --fullscreen  --seed N  --monkey SEED  --frames N
//   --version  --help
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/system_language.h"

namespace eng {

struct CommandLine {
  bool headless = false;
  bool fullscreen = false;
  bool help = false;
  bool version = false;
  std::optional<std::filesystem::path> playScript;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> picturesDir;
  std::optional<SystemLanguage> language;
  int width = 1280, height = 720;
  bool windowGiven = false;  // --window was given; else width and height are the defaults
  std::optional<uint32_t> seed;
  std::optional<uint32_t> monkey;  // the monkey's seed (engine/host/app/monkey.h)
  long long monkeyFrames = 100000;

  // False with a message in `error` for an unknown option, a missing or bad value.
  static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
  static std::string Usage(const std::string& program);
};

}  // namespace eng
