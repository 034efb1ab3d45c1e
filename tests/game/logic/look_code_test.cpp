// Look codes: what goes in comes out, what chat and typing do to a code is
// forgiven, and a code that was changed in any other way reads as damaged.
#include "game/dress/look_code.h"

#include <gtest/gtest.h>

#include <string>

namespace orl {
namespace {

const DressLook kLooks[] = {
    {1001, {}, std::nullopt},
    {1000, {2001, 3001, 4011, 5002, 6002, 7003, 10001, 13003}, "8B4513"},
    {1008, {2003, 3002, 4003, 5002, 6002, 8001, 11003, 12002, 13003, 14001, 15003, 16001, 17001, 18001}, "000000"},
    {1004, {2001, 2002, 99999999}, "FFFFFF"},  // large ids and two of a category survive the code too
};

TEST(LookCode, ReadsBackWhatItWrote) {
  for (const DressLook& look : kLooks) {
    const std::string code = WriteLookCode(look);
    SCOPED_TRACE(code);
    const LookCodeReading reading = ReadLookCode(code);
    ASSERT_EQ(reading.problem, LookCodeProblem::None);
    EXPECT_EQ(reading.look, look);
  }
}

TEST(LookCode, IsShortPlainTextWithoutAnythingMessengersAlter) {
  for (const DressLook& look : kLooks) {
    const std::string code = WriteLookCode(look);
    EXPECT_EQ(code.substr(0, 3), "OL1");
    for (char c : code) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << code;
  }
  // Catalogue ids take a byte each: fourteen items with a hair colour stay under 45 symbols.
  EXPECT_LT(WriteLookCode(kLooks[2]).size(), 45u);
}

TEST(LookCode, ForgivesCaseSpacesHyphensAndLookAlikeLetters) {
  const DressLook& look = kLooks[1];
  std::string code = WriteLookCode(look);
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string broken = "  " + code.substr(0, 10) + "-\n" + code.substr(10, 10) + " " + code.substr(20) + "\r\n";
  std::string typed = code;
  for (size_t i = 3; i < typed.size(); ++i) {
    if (typed[i] == '0') typed[i] = 'O';
    if (typed[i] == '1') typed[i] = 'l';
  }
  for (const std::string& text : {lower, broken, typed}) {
    SCOPED_TRACE(text);
    const LookCodeReading reading = ReadLookCode(text);
    ASSERT_EQ(reading.problem, LookCodeProblem::None);
    EXPECT_EQ(reading.look, look);
  }
}

TEST(LookCode, AnyOneSymbolChangedOrCutOffReadsAsDamaged) {
  const std::string code = WriteLookCode(kLooks[2]);
  const std::string digits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  for (size_t i = 3; i < code.size(); ++i) {
    for (char d : digits) {
      if (d == code[i]) continue;
      std::string changed = code;
      changed[i] = d;
      ASSERT_EQ(ReadLookCode(changed).problem, LookCodeProblem::Damaged) << changed;
    }
  }
  for (size_t length = 3; length < code.size(); ++length)
    ASSERT_EQ(ReadLookCode(code.substr(0, length)).problem, LookCodeProblem::Damaged) << length;
  EXPECT_EQ(ReadLookCode(code + "0").problem, LookCodeProblem::Damaged);
  EXPECT_EQ(ReadLookCode(code + "!").problem, LookCodeProblem::Damaged);
  EXPECT_EQ(ReadLookCode("OL0" + code.substr(3)).problem, LookCodeProblem::Damaged);
}

TEST(LookCode, TellsNewerCodesAndTextThatIsNoCode) {
  const std::string code = WriteLookCode(kLooks[1]);
  EXPECT_EQ(ReadLookCode("OL2" + code.substr(3)).problem, LookCodeProblem::Newer);
  EXPECT_EQ(ReadLookCode("OLZ").problem, LookCodeProblem::Newer);
  for (const char* text : {"", "   ", "OL", "hello there", "https://example.com/OL1ABC"})
    EXPECT_EQ(ReadLookCode(text).problem, LookCodeProblem::NotACode) << text;
}

TEST(LookCode, HairThatIsNotSixHexDigitsIsLeftOut) {
  // The doll's hair digits come from swatches and the mixer; anything else is no colour to share.
  const DressLook odd{1001, {2001}, "red"};
  const LookCodeReading reading = ReadLookCode(WriteLookCode(odd));
  ASSERT_EQ(reading.problem, LookCodeProblem::None);
  EXPECT_EQ(reading.look.hairColor, std::nullopt);
  // Lower-case digits come back in the table's upper case.
  EXPECT_EQ(ReadLookCode(WriteLookCode({1001, {}, "8b4513"})).look.hairColor, "8B4513");
}

}  // namespace
}  // namespace orl
