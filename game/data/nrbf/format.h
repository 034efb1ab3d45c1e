#pragma once
// MS-NRBF (the .NET binary serialization stream) building blocks shared by the
// writer and the decoder: record, member and primitive type codes, and the
// metadata of a class record.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orl::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  None = 0,  // not a wire value: "no primitive type"
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// Byte size of a fixed-size primitive on the wire; 0 for the variable-size or
// invalid ones (Char is UTF-8, Decimal a string, Null and String are not values).
int PrimitiveSize(PrimitiveType type);

// The type of one member (or of the elements of a BinaryArray): the BinaryTypeEnum
// and its additional information.
struct MemberType {
  BinaryType binary = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
  std::string className;                          // SystemClass, Class
  std::int32_t libraryId = 0;                     // Class

  static MemberType Of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, 0}; }
  static MemberType String() { return {BinaryType::String, PrimitiveType::None, {}, 0}; }
  static MemberType PrimitiveArrayOf(PrimitiveType p) {
    return {BinaryType::PrimitiveArray, p, {}, 0};
  }
  static MemberType SystemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), 0};
  }
  static MemberType Class(std::string name, std::int32_t library) {
    return {BinaryType::Class, PrimitiveType::None, std::move(name), library};
  }

  bool operator==(const MemberType&) const = default;
};

struct Member {
  std::string name;
  MemberType type;
  bool operator==(const Member&) const = default;
};

// What a ClassWithMembersAndTypes / SystemClassWithMembersAndTypes record declares.
struct ClassLayout {
  std::string name;
  bool system = false;         // a class of mscorlib: no library record
  std::int32_t libraryId = 0;  // the BinaryLibrary of a non-system class
  std::vector<Member> members;
};

}  // namespace orl::nrbf
