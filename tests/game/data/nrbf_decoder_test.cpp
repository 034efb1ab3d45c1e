/*
 * Tests NRBF reading from the bottom up: ByteReader's bounds and length prefixes, then Decode on
 * streams spelled out byte by byte, then Decode on the output of Writer. OneMember supplies a
 * valid frame around a single member, so a test can place one odd record inside it and see how
 * Decode answers. A decoded document is walked by id, from the root id to its ClassObject and from
 * a member's reference through Resolve to the target object.
 */
#include "game/data/nrbf/decoder.h"

#include <gtest/gtest.h>

#include "game/data/nrbf/byte_reader.h"
#include "game/data/nrbf/writer.h"
#include "tests/game/data/nrbf_test_bytes.h"

namespace orl::nrbf {
namespace {

using testing::Hex;
using testing::I32;
using testing::kHeader;
using testing::Str;

TEST(NrbfByteReader, SevenBitLengths) {
  struct Case {
    std::string bytes;
    bool ok;
    std::size_t length;
  };
  const std::string long_text(200, 'x');
  // Each length byte carries seven bits, lowest group first, and its top bit says that another
  // follows. C8 01 is 72 + 1 * 128 = 200. The fifth byte starts at bit 28, so 08 there means 2^31,
  // one more than a signed 32-bit length can hold.
  const Case cases[] = {
      {Hex("00"), true, 0},
      {Hex("03") + "abc", true, 3},
      {Hex("C8 01") + long_text, true, 200},  // two-byte length
      {Hex("80 80 80 80 00"), true, 0},       // overlong but legal
      {Hex("FF FF FF FF 08"), false, 0},      // more than 31 bits
      {Hex("80 80 80 80 80 00"), false, 0},   // six length bytes
      {Hex("04") + "abc", false, 0},          // shorter than announced
      {Hex("80"), false, 0},                  // length cut off
  };
  for (const Case& c : cases) {
    ByteReader r(c.bytes);
    std::string out;
    EXPECT_EQ(r.ReadString(out, 1000), c.ok) << "case of " << c.bytes.size() << " bytes";
    if (c.ok) {
      EXPECT_EQ(out.size(), c.length);
      EXPECT_EQ(r.Remaining(), 0u);
    } else {
      EXPECT_EQ(r.Position(), 0u) << "a failed read consumes nothing";
    }
  }
  // All five characters are present, so only the limit of 4 can refuse this read.
  const std::string five = Hex("05") + "abcde";
  ByteReader r(five);
  std::string out;
  EXPECT_FALSE(r.ReadString(out, 4)) << "above the limit";
}

TEST(NrbfByteReader, FixedReadsStopAtTheEnd) {
  // The order of the reads is the test. A failed read must leave the position alone: after ReadI32
  // fails on three bytes, ReadU8 still gets 01, and after ReadBytes(3) fails, the last two bytes
  // can still be taken.
  const std::string bytes = Hex("01 02 03");
  ByteReader r(bytes);
  std::int32_t i = 0;
  std::uint8_t b = 0;
  EXPECT_FALSE(r.ReadI32(i));
  EXPECT_TRUE(r.ReadU8(b));
  EXPECT_EQ(b, 1);
  std::string_view v;
  EXPECT_FALSE(r.ReadBytes(3, v));
  EXPECT_TRUE(r.ReadBytes(2, v));
  EXPECT_FALSE(r.ReadU8(b));
}

// A root class "C" of library 2 with one member `m` of the given type and value bytes.
std::string OneMember(std::string_view type_and_info, const std::string& value,
                      const std::string& after = "") {
  // In stream order: header with root id 1, library 2, class object 1 with its member count and
  // name, the member's type, the library id, then the value. type_and_info is the type byte plus
  // whatever that type needs, "02" for Object or "00 08" for an Int32. Records in `after` follow
  // the finished root, and 0B ends the message.
  return Hex(kHeader) + Hex("0C 02000000") + Str("L") + Hex("05 01000000") + Str("C") +
         I32(1) + Str("m") + Hex(type_and_info) + I32(2) + value + after + Hex("0B");
}

TEST(NrbfDecoder, ReadsClassesStringsAndReferences) {
  // m is an Object member holding a reference to a string written after the root.
  const std::string bytes =
      OneMember("02", Hex("09 03000000"), Hex("06 03000000") + Str("hi"));
  auto doc = Decode(bytes);
  ASSERT_TRUE(doc);
  // get_if gives null both for a missing object and for one of another kind, so the single check
  // below covers both.
  const auto* root = std::get_if<ClassObject>(doc->Find(doc->RootId()));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(doc->Layout(*root).name, "C");
  ASSERT_NE(doc->Library(2), nullptr);
  EXPECT_EQ(*doc->Library(2), "L");
  // The reference is read before string 3 exists. It is looked up by id only here, so the order of
  // records in the stream does not matter.
  const auto* s = doc->Resolve<StringObject>(root->members.at(0));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->value, "hi");
}

TEST(NrbfDecoder, RejectsMalformedStreams) {
  const std::string good = OneMember("00 08", I32(7));
  // The baseline has to decode, or the cases cut from it would be rejected for the wrong reason.
  ASSERT_TRUE(Decode(good));
  struct Case {
    const char* what;
    std::string bytes;
  };
  // substr(17) removes the header, one type byte and four 32-bit fields. The wrong-root case puts
  // back a header that names root 9 while the object keeps id 1. In the duplicate case the string
  // claims id 1, which the root already has. "nulls beyond the array" announces two elements and
  // sends a run of three.
  const Case cases[] = {
      {"empty", ""},
      {"no header", good.substr(17)},
      {"wrong version", Hex("00 01000000 FFFFFFFF 02000000 00000000 0B")},
      {"trailing bytes", good + Hex("00")},
      {"no message end", good.substr(0, good.size() - 1)},
      {"root id not in the stream", Hex("00 09000000 FFFFFFFF 01000000 00000000") +
                                        good.substr(17)},
      {"unknown record type", Hex(kHeader) + Hex("63 0B")},
      {"member types without values", Hex(kHeader) + Hex("03 01000000") + Str("C") + I32(0) +
                                          I32(2) + Hex("0B")},
      {"bad binary type", OneMember("09", I32(7))},
      {"bad primitive type", OneMember("00 04", I32(7))},
      {"null multiple as a member", OneMember("02", Hex("0D 02"))},
      {"top-level reference", Hex(kHeader) + Hex("09 01000000 0B")},
      {"duplicate object id", OneMember("02", Hex("06 01000000") + Str("x"))},
      {"class id of an unknown layout", OneMember("02", Hex("01 03000000 09000000"))},
      {"dangling size", OneMember("02", Hex("0F 03000000 02000000 08") + I32(1))},
      {"negative array length", OneMember("02", Hex("0F 03000000 FFFFFFFF 08"))},
      {"nulls beyond the array", OneMember("02", Hex("10 03000000 02000000 0D 03"))},
      {"rank-2 array", OneMember("02", Hex("07 03000000 02 02000000 01000000 01000000 00 08") +
                                           I32(1))},
      {"negative member count", Hex(kHeader) + Hex("05 01000000") + Str("C") + I32(-1) +
                                    Hex("0B")},
  };
  for (const Case& c : cases) EXPECT_FALSE(Decode(c.bytes)) << c.what;
}

TEST(NrbfDecoder, LimitsSizesCountsAndDepth) {
  DecodeLimits limits;
  limits.max_array_length = 8;
  limits.max_depth = 4;
  limits.max_input_bytes = 200;
  // An ArraySingleObject announcing 9 elements, filled by one null run.
  EXPECT_TRUE(Decode(OneMember("02", Hex("10 03000000 08000000 0D 08")), limits));
  // The run fills the nine elements exactly, so the announced length alone is over the limit of 8.
  EXPECT_FALSE(Decode(OneMember("02", Hex("10 03000000 09000000 0D 09")), limits));
  // A huge announced length cannot make the decoder allocate or loop for it.
  EXPECT_FALSE(Decode(OneMember("02", Hex("10 03000000 FFFFFF7F 0E FFFFFF7F"))));
  EXPECT_FALSE(Decode(std::string(201, '\0'), limits));

  // Object arrays nested in object arrays: fine to depth 4, not beyond.
  auto nested = [](int levels) {
    // Each level is an array of one element, the next array, and the innermost holds a null. Ids
    // count up from 3 to stay clear of root 1 and library 2. A level takes nine bytes, so six
    // levels make a stream of 98 bytes, under max_input_bytes, and it is the depth that gets
    // refused.
    std::string value;
    for (int i = 0; i < levels; ++i) value += Hex("10") + I32(3 + i) + I32(1);
    value += Hex("0A");
    return OneMember("02", value);
  };
  EXPECT_TRUE(Decode(nested(3), limits));
  EXPECT_FALSE(Decode(nested(6), limits));
  // The default limit stops deep nesting long before the stack is at risk.
  EXPECT_FALSE(Decode(nested(5000)));
}

TEST(NrbfDecoder, ReadsWhatTheWriterWrites) {
  Writer w;
  w.Header(1);
  w.Library(2, "Lib");
  ClassLayout layout{"Thing", false, 2,
                     {{"n", MemberType::Of(PrimitiveType::Int32)},
                      {"f", MemberType::Of(PrimitiveType::Single)},
                      {"xs", MemberType::PrimitiveArrayOf(PrimitiveType::Int32)},
                      {"objs", MemberType::Class("Thing[]", 2)}}};
  // The values must follow in layout order: n, f, xs, objs. The two arrays appear here only as
  // references 3 and 4, and their records come after the class under those ids.
  w.ClassWithMembersAndTypes(1, layout);
  w.Int32(-5);
  w.Single(0.25f);
  w.Reference(3);
  w.Reference(4);
  const std::int32_t xs[] = {10, 20};
  // Two values are given for a length of 4, so the rest is padded: Int32At(3) reads 0 below, while
  // index 4 is outside the array.
  w.ArraySinglePrimitiveInt32(3, xs, 4);
  // The 300 slots must be filled exactly: one reference, then nulls in runs of 1, 255 and 43. 255
  // is the largest count that fits in one byte.
  w.BinaryArraySingle(4, 300, MemberType::Class("Thing", 2));
  w.Reference(1);  // a cycle back to the root is just a reference
  w.Nulls(1);
  w.Nulls(255);
  w.Nulls(43);
  w.MessageEnd();

  auto doc = Decode(w.Bytes());
  ASSERT_TRUE(doc);
  const auto* root = std::get_if<ClassObject>(doc->Find(1));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->members[0].AsInt32(), -5);
  EXPECT_EQ(root->members[1].AsSingle(), 0.25f);
  EXPECT_EQ(root->members[0].AsSingle(), std::nullopt) << "typed accessors check the type";
  const auto* ints = doc->Resolve<PrimitiveArray>(root->members[2]);
  ASSERT_NE(ints, nullptr);
  EXPECT_EQ(ints->length, 4);
  EXPECT_EQ(ints->Int32At(1), 20);
  EXPECT_EQ(ints->Int32At(3), 0);
  EXPECT_EQ(ints->Int32At(4), std::nullopt);
  const auto* objs = doc->Resolve<ObjectArray>(root->members[3]);
  ASSERT_NE(objs, nullptr);
  ASSERT_EQ(objs->elements.size(), 300u);
  // Comparing pointers shows that the cycle leads back to the same root object and not to a copy.
  EXPECT_EQ(doc->Resolve<ClassObject>(objs->elements[0]), root);
  // ASSERT stops at the first wrong slot, where EXPECT could print up to 299 failures.
  for (std::size_t i = 1; i < 300; ++i) ASSERT_TRUE(objs->elements[i].IsNull()) << i;
}

}  // namespace
}  // namespace orl::nrbf
