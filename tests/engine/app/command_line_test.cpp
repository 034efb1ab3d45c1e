/*
 * Checks how the argument list is turned into settings: the defaults, each option's effect, and
 * the refusals. Parse fills a CommandLine and returns true, or returns false and leaves the reason
 * in `error`.
 */
#include "engine/host/app/command_line.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(CommandLine, DefaultsWithoutArguments) {
  CommandLine c;
  std::string error;
  ASSERT_TRUE(CommandLine::Parse({}, c, error));
  EXPECT_FALSE(c.headless);
  EXPECT_FALSE(c.fullscreen);
  EXPECT_EQ(c.width, 1280);
  EXPECT_EQ(c.height, 720);
  EXPECT_FALSE(c.windowGiven);  // the remembered window size applies
  EXPECT_FALSE(c.version);
  EXPECT_FALSE(c.playScript);
  EXPECT_FALSE(c.language);
  EXPECT_FALSE(c.seed);
  EXPECT_FALSE(c.monkey);
}

// A value may follow its option as the next argument or be joined to it with "=", and both forms
// are mixed in one call.
TEST(CommandLine, EveryOptionWithSeparateAndInlineValues) {
  CommandLine c;
  std::string error;
  ASSERT_TRUE(CommandLine::Parse({"--headless", "--play-script", "run.play", "--data-dir=/tmp/d", "--pictures-dir",
                                  "/tmp/p", "--lang", "zh_TW", "--window", "1920x1080", "--fullscreen", "--seed=42",
                                  "--monkey", "4294967295", "--frames=1000000"},
                                 c, error))
      << error;
  EXPECT_TRUE(c.headless);
  EXPECT_TRUE(c.fullscreen);
  EXPECT_EQ(c.playScript, std::filesystem::path("run.play"));
  EXPECT_EQ(c.dataDir, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(c.picturesDir, std::filesystem::path("/tmp/p"));
  EXPECT_EQ(c.language, SystemLanguage::ChineseTraditional);
  EXPECT_EQ(c.width, 1920);
  EXPECT_EQ(c.height, 1080);
  EXPECT_TRUE(c.windowGiven);
  EXPECT_EQ(c.seed, 42u);
  // The largest 32-bit value, 2^32 - 1, must fit; one more is refused as a seed in the test below.
  EXPECT_EQ(c.monkey, 4294967295u);
  EXPECT_EQ(c.monkeyFrames, 1000000);

  ASSERT_TRUE(CommandLine::Parse({"--help"}, c, error));
  EXPECT_TRUE(c.help);
  EXPECT_NE(CommandLine::Usage("orlaine").find("--play-script FILE"), std::string::npos);
  ASSERT_TRUE(CommandLine::Parse({"--version"}, c, error));
  EXPECT_TRUE(c.version);
  // `c` is reused from the --help call, so this holds only if Parse starts from the defaults and
  // does not add to the earlier result.
  EXPECT_FALSE(c.help);
}

TEST(CommandLine, BadInputIsRefusedWithAReason) {
  // Each case pairs arguments with a piece of the expected message. Numbers must be read to their
  // end: "7up" and "1e6" start with digits but are refused, not taken as 7 and 1.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--bogus"}, "unknown option"},
      {{"extra"}, "unknown option"},
      {{"--play-script"}, "needs a value"},
      {{"--data-dir="}, "needs a value"},
      {{"--headless=yes"}, "takes no value"},
      {{"--version=2"}, "takes no value"},
      {{"--lang", "klingon"}, "unknown language"},
      {{"--window", "1280"}, "WIDTHxHEIGHT"},
      {{"--window", "0x720"}, "WIDTHxHEIGHT"},
      {{"--window", "99999x10"}, "WIDTHxHEIGHT"},
      {{"--window", "12ax3"}, "WIDTHxHEIGHT"},
      {{"--seed", "-1"}, "whole number"},
      {{"--seed", "4294967296"}, "whole number"},
      {{"--seed", "7up"}, "whole number"},
      {{"--monkey", "-3"}, "seed from 0"},
      {{"--frames", "0"}, "count of 1 or more"},
      {{"--frames", "1e6"}, "count of 1 or more"},
  };
  for (const auto& [args, reason] : cases) {
    CommandLine c;
    std::string error;
    // The reason is checked as well, so an input refused on other grounds does not pass.
    EXPECT_FALSE(CommandLine::Parse(args, c, error)) << args[0];
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace eng
