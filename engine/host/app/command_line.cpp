/*
 * Turns the program's argument list into a filled CommandLine or a one-line error, and holds the
 * help text. Parse walks the arguments once, left to right: it splits off an inline `=value`,
 * finds the option's branch by name, and lets two local lambdas decide whether a value is refused
 * or required. The number helpers accept a string only when the whole of it parses. The first bad
 * argument ends the walk, so after a failure `out` may hold the options read before it. A repeated
 * option overwrites its earlier value.
 */
#include "engine/host/app/command_line.h"

#include <charconv>

namespace eng {
namespace {

constexpr int kMaxWindowSide = 16384;

// std::from_chars skips no spaces and takes no plus sign, and the check on `end` refuses trailing
// text. `out` can change on failure: "12px" stores 12 and still returns false.
bool ParseInt(std::string_view s, long long& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

std::optional<uint32_t> ParseSeed(std::string_view s) {
  long long n = 0;
  // The number is read into 64 bits so that 4294967296 is seen as too large instead of wrapping to
  // 0.
  if (!ParseInt(s, n) || n < 0 || n > 0xffffffffLL) return std::nullopt;
  return static_cast<uint32_t>(n);
}

// Splits at the first x, so "1280x720x2" fails on its second half, "720x2". `w` and `h` are
// written only after both halves pass, which leaves the caller's values alone on failure.
bool ParseSize(std::string_view s, int& w, int& h) {
  const size_t x = s.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  long long a = 0, b = 0;
  if (!ParseInt(s.substr(0, x), a) || !ParseInt(s.substr(x + 1), b)) return false;
  if (a < 1 || b < 1 || a > kMaxWindowSide || b > kMaxWindowSide) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

}  // namespace

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  // Starts from the defaults, so a reused object keeps nothing from an earlier parse.
  out = CommandLine{};
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Only names with two dashes are split, at the first '=': "--data-dir=a=b" gives the value
    // "a=b", while "-h=1" stays whole and ends as an unknown option.
    if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    auto flag = [&]() {
      if (inlineValue) error = name + " takes no value";
      return !inlineValue;
    };
    // An inline value wins; otherwise the next argument is taken as it stands, even if it begins
    // with dashes. Raising `i` through the reference capture keeps the outer loop from reading
    // that argument as an option. "--seed=" has an inline value, but an empty one, and fails
    // below.
    auto value = [&](std::string& v) {
      if (inlineValue) {
        v = *inlineValue;
      } else if (i + 1 < args.size()) {
        v = args[++i];
      } else {
        error = name + " needs a value";
        return false;
      }
      if (v.empty()) {
        error = name + " needs a value";
        return false;
      }
      return true;
    };
    std::string v;
    if (name == "--help" || name == "-h") {
      if (!flag()) return false;
      out.help = true;
    } else if (name == "--version") {
      if (!flag()) return false;
      out.version = true;
    } else if (name == "--headless") {
      if (!flag()) return false;
      out.headless = true;
    } else if (name == "--fullscreen") {
      if (!flag()) return false;
      out.fullscreen = true;
    } else if (name == "--play-script") {
      if (!value(v)) return false;
      out.playScript = v;
    } else if (name == "--data-dir") {
      if (!value(v)) return false;
      out.dataDir = v;
    } else if (name == "--pictures-dir") {
      if (!value(v)) return false;
      out.picturesDir = v;
    } else if (name == "--lang") {
      if (!value(v)) return false;
      out.language = ParseLanguageOption(v);
      if (!out.language) {
        error = "--lang: unknown language \"" + v + "\" (a locale such as en, zh_CN, zh_TW, ja)";
        return false;
      }
    } else if (name == "--window") {
      if (!value(v)) return false;
      if (!ParseSize(v, out.width, out.height)) {
        error = "--window: expected WIDTHxHEIGHT such as 1280x720, got \"" + v + "\"";
        return false;
      }
      // Lets the caller tell an explicit 1280x720 from the same numbers left as defaults.
      out.windowGiven = true;
    } else if (name == "--seed") {
      if (!value(v)) return false;
      // Stores the optional and tests that it holds something, not that the number is nonzero, so
      // seed 0 is accepted.
      if (!(out.seed = ParseSeed(v))) {
        error = "--seed: expected a whole number from 0 to 4294967295, got \"" + v + "\"";
        return false;
      }
    } else if (name == "--monkey") {
      if (!value(v)) return false;
      if (!(out.monkey = ParseSeed(v))) {
        error = "--monkey: expected a seed from 0 to 4294967295, got \"" + v + "\"";
        return false;
      }
    } else if (name == "--frames") {
      if (!value(v)) return false;
      if (!ParseInt(v, out.monkeyFrames) || out.monkeyFrames < 1) {
        error = "--frames: expected a count of 1 or more, got \"" + v + "\"";
        return false;
      }
    } else {
      // Quotes the argument as given, since `name` may have lost its "=value" part.
      error = "unknown option \"" + args[i] + "\" (see --help)";
      return false;
    }
  }
  return true;
}

std::string CommandLine::Usage(const std::string& program) {
  return "Usage: " + program + R"( [options]

  --headless           draw with the software renderer off screen, no window
  --play-script FILE   drive the game with the commands in FILE, then quit;
                       the exit status is 1 when a line fails
  --data-dir DIR       keep preferences and saves in DIR
                       (default $XDG_DATA_HOME/orlaine)
  --pictures-dir DIR   save photos in DIR (default the pictures folder + /Orlaine)
  --lang CODE          play in this language instead of the system's: the game
                       has texts in en (English), zh_CN (simplified Chinese)
                       and zh_TW (traditional Chinese); any other locale or
                       language number 0-42 plays in English
  --window WxH         window size in points (headless: pixels); default the
                       size the window was last left at, else 1280x720
  --fullscreen         start fullscreen (F11 toggles)
  --seed N             seed the random generator, for repeatable runs
  --monkey SEED        play random input seeded by SEED (taps, drags, holds,
                       keys, text, focus, resizes) and report the frames run
                       and the screens reached; the exit status is 1 when an
                       error was logged
  --frames N           how many frames the monkey plays (default 100000)
  --version            show the version
  --help               show this text

Escape closes the top-most page or window, else it is the back key;
F11 toggles fullscreen.
)";
}

}  // namespace eng
