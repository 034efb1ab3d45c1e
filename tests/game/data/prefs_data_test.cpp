/*
 * Tests typed preferences kept under string keys, together with BigInt, whose values are stored as
 * decimal text. A test acts through PrefsData, then looks in Store() for what was written or in
 * Reopened() for what the next run would load. Int, float, string and BigInt reads write their
 * default back when the key is absent, while bool and list reads write nothing. Stored text that
 * does not parse is left alone by a list read and makes a BigInt read throw.
 */
#include "game/data/prefs_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/log.h"

#include "tests/game/data/prefs_fixture.h"

namespace orl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PrefsDataTest : public test::PrefsFixture {
 protected:
  // Bound while the fixture is constructed, after its base class and before SetUp runs, so the
  // instance must not be replaced during a test.
  PrefsData& prefs = PrefsData::Instance();
};

TEST_F(PrefsDataTest, ReadsWriteTheirDefaultBackOnce) {
  EXPECT_EQ(prefs.GetInt("X", 5), 5);
  EXPECT_EQ(Store().GetInt("X"), 5);
  // The different default shows where the answer comes from: 5 was stored by the first read, so 9
  // is ignored.
  EXPECT_EQ(prefs.GetInt("X", 9), 5);

  EXPECT_EQ(prefs.GetString("S", "hello"), "hello");
  EXPECT_EQ(prefs.GetString("S", "other"), "hello");
  EXPECT_EQ(prefs.GetFloat("F", 2.5f), 2.5f);
  EXPECT_EQ(prefs.GetFloat("F", 7.0f), 2.5f);

  // The defaults reach the next run like any other value.
  auto reopened = Reopened();
  EXPECT_EQ(reopened.GetInt("X"), 5);
  EXPECT_EQ(reopened.GetString("S"), "hello");
  EXPECT_EQ(reopened.GetFloat("F"), 2.5f);
}

TEST_F(PrefsDataTest, SetThenGetEveryType) {
  prefs.SetInt("i", -12);
  prefs.SetString("s", "文字,with comma");
  prefs.SetFloat("f", 0.25f);
  EXPECT_EQ(prefs.GetInt("i", 0), -12);
  EXPECT_EQ(prefs.GetString("s", ""), "文字,with comma");
  EXPECT_EQ(prefs.GetFloat("f", 0.0f), 0.25f);
  EXPECT_TRUE(prefs.HasKey("i"));
  prefs.Delete("i");
  EXPECT_FALSE(prefs.HasKey("i"));
  EXPECT_EQ(prefs.GetInt("i", 3), 3);
}

TEST_F(PrefsDataTest, AKeyOfAnotherTypeAnswersTheDefaultAndIsKept) {
  prefs.SetString("k", "text");
  // Unlike an absent key, a key of another type does not get the default written back, so the text
  // survives both reads.
  EXPECT_EQ(prefs.GetInt("k", 4), 4);
  EXPECT_EQ(prefs.GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(Store().GetString("k"), "text");
}

TEST_F(PrefsDataTest, BoolsAreIntegersAndOnlyOneIsTrue) {
  EXPECT_TRUE(prefs.GetBool("Y", true));
  EXPECT_FALSE(prefs.HasKey("Y")) << "reading a bool does not write its default";
  EXPECT_FALSE(prefs.GetBool("Y", false));

  struct Case { std::int32_t stored; bool expected; };
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    prefs.SetInt("Y", c.stored);
    // The default is true throughout, so a false answer can only come from the stored number. 2
    // and -1 count as false because the test is for exactly 1, not for nonzero.
    EXPECT_EQ(prefs.GetBool("Y", true), c.expected) << c.stored;
  }
  prefs.SetBool("B", true);
  EXPECT_EQ(Store().GetInt("B"), 1);
  prefs.SetBool("B", false);
  EXPECT_EQ(Store().GetInt("B"), 0);
}

TEST_F(PrefsDataTest, ListsAppendInOrderAndKeepDuplicates) {
  EXPECT_THAT(prefs.GetIntList("L"), IsEmpty());
  EXPECT_FALSE(prefs.HasKey("L")) << "reading an absent list writes nothing";
  // SetList adds one value to the end and does not replace the list, so three calls leave
  // "3,3,10".
  prefs.SetList("L", 3);
  prefs.SetList("L", 3);
  prefs.SetList("L", 10);
  EXPECT_EQ(Store().GetString("L"), "3,3,10");
  EXPECT_THAT(prefs.GetIntList("L"), ElementsAre(3, 3, 10));

  prefs.SetList("N", -7);
  prefs.SetList("N", std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Store().GetString("N"), "-7,2147483647");
  EXPECT_THAT(prefs.GetIntList("N"), ElementsAre(-7, std::numeric_limits<std::int32_t>::max()));
  EXPECT_THAT(Reopened().GetString("N"), "-7,2147483647");

  prefs.Delete("L");
  EXPECT_THAT(prefs.GetIntList("L"), IsEmpty());
}

TEST_F(PrefsDataTest, DamagedListsAreReadUpToTheirFirstBadPieceWithOneWarningPerKey) {
  std::vector<std::string> warnings;
  // The sink writes into the local vector, so the old sink has to be back in place before
  // `warnings` goes out of scope.
  eng::LogSink old = eng::SetLogSink([&warnings](eng::LogLevel, std::string_view m) { warnings.emplace_back(m); });
  struct Case { const char* text; std::vector<std::int32_t> read; };
  // Reading stops at the first piece that is not a whole 32-bit integer, and sound pieces after it
  // are not picked up: "1,2x,3" gives only 1. 99999999999 is too large and ends the list at once.
  // Stored empty text also counts as damage, unlike an absent key.
  const Case cases[] = {{"", {}},        {",", {}},        {"1,", {1}},   {",1", {}},
                        {"1,,2", {1}},   {"a", {}},        {"1;2", {}},   {"1,2x,3", {1}},
                        {"abc", {}},     {"1,x", {1}},     {"99999999999", {}}, {"4,1.5", {4}}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string key = "Damaged" + std::to_string(n++);
    prefs.SetString(key, c.text);
    EXPECT_EQ(prefs.GetIntList(key), c.read) << '"' << c.text << '"';
    EXPECT_EQ(prefs.GetIntList(key), c.read) << "read again: \"" << c.text << '"';
    EXPECT_EQ(Store().GetString(key), c.text) << "the stored text is left as it is";
  }
  // An entry of another type under a list key is no list either.
  prefs.SetInt("DamagedInt", 7);
  EXPECT_THAT(prefs.GetIntList("DamagedInt"), IsEmpty());
  eng::SetLogSink(std::move(old));
  // Twelve cases, each read twice, plus DamagedInt make 13 warnings.
  ASSERT_EQ(warnings.size(), std::size(cases) + 1) << "one warning per damaged key, however often it is read";
  // Index 9 is the tenth case, "1,x", stored under the key Damaged9.
  EXPECT_NE(warnings[9].find("\"Damaged9\" = \"1,x\""), std::string::npos) << warnings[9];

  // Adding to a damaged list keeps what reads, so the new value is not lost behind the damage.
  prefs.SetString("DamagedThenAdded", "3,x,9");
  // The readable start "3" is kept, "x" and the 9 behind it are dropped, and 5 is appended.
  prefs.SetList("DamagedThenAdded", 5);
  EXPECT_EQ(Store().GetString("DamagedThenAdded"), "3,5");

  // What C# int.Parse accepts is read too, and a sound list warns about nothing.
  prefs.SetString("L", " 4, +5 ,-6");
  EXPECT_THAT(prefs.GetIntList("L"), ElementsAre(4, 5, -6));
}

TEST_F(PrefsDataTest, BigIntsAreDecimalTextOfAnySize) {
  const std::string huge = "-123456789012345678901234567890";
  EXPECT_EQ(prefs.GetBigInt("G", huge).ToString(), huge);
  EXPECT_EQ(Store().GetString("G"), huge) << "the default text is stored";
  EXPECT_EQ(prefs.GetBigInt("G", "0").ToString(), huge);

  // The lowest 64-bit value has a magnitude that does not fit the positive range, so negating it
  // before printing would overflow.
  prefs.SetBigInt("G", BigInt(std::numeric_limits<std::int64_t>::min()));
  EXPECT_EQ(Store().GetString("G"), "-9223372036854775808");

  // The stored text comes from the number and not from the input, so the leading zeros are gone.
  prefs.SetBigInt("G", *BigInt::Parse("0007"));
  EXPECT_EQ(Store().GetString("G"), "7");

  // A bad stored text throws even though a valid default is passed. The default stands in only for
  // an absent key, and it is parsed as well, so "x" throws below.
  for (const char* bad : {"", "-", "12a", "1 2", "--1"}) {
    prefs.SetString("G", bad);
    EXPECT_THROW(prefs.GetBigInt("G", "0"), PrefsFormatError) << '"' << bad << '"';
  }
  EXPECT_THROW(prefs.GetBigInt("Absent", "x"), PrefsFormatError);
}

TEST(BigInt, ParsesAndOrders) {
  struct Case { const char* text; std::optional<std::string> canonical; };
  // nullopt marks text that Parse must refuse. Accepted text comes back in one canonical form,
  // without plus sign, leading zeros, outer spaces or a negative zero.
  for (const Case& c : {Case{"0", "0"}, Case{"-0", "0"}, Case{"+15", "15"}, Case{" 42 ", "42"},
                        Case{"-000123", "-123"}, Case{"99999999999999999999999", "99999999999999999999999"},
                        Case{"", std::nullopt}, Case{"+", std::nullopt}, Case{"1e5", std::nullopt},
                        Case{"0x10", std::nullopt}}) {
    auto parsed = BigInt::Parse(c.text);
    EXPECT_EQ(parsed ? std::optional(parsed->ToString()) : std::nullopt, c.canonical) << c.text;
  }
  auto big = [](const char* t) { return *BigInt::Parse(t); };
  // These pairs would trip a plain text comparison: "99" sorts after "100" as text, and among
  // negative numbers the longer one is the smaller.
  EXPECT_LT(big("-100"), big("-99"));
  EXPECT_LT(big("-1"), big("0"));
  EXPECT_LT(big("99"), big("100"));
  EXPECT_LT(big("123"), big("124"));
  // 10^20 lies above the 64-bit maximum of about 9.2 * 10^18, so the comparison cannot be done by
  // narrowing to 64 bits.
  EXPECT_GT(big("100000000000000000000"), BigInt(std::numeric_limits<std::int64_t>::max()));
  EXPECT_EQ(big("-0"), BigInt(0));
}

}  // namespace
}  // namespace orl
