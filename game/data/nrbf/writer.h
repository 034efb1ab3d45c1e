#pragma once
// Appends MS-NRBF records to a byte buffer. The caller decides the record order
// and the object ids; the writer only gets each record's layout right.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/nrbf/format.h"

namespace orl::nrbf {

class Writer {
 public:
  void Header(std::int32_t root_id);
  void Library(std::int32_t library_id, std::string_view name);
  // ClassWithMembersAndTypes, or SystemClassWithMembersAndTypes for a system class.
  // The member values follow, written by the caller in member order.
  void ClassWithMembersAndTypes(std::int32_t object_id, const ClassLayout& layout);
  // A further object of a class already declared by the record `metadata_id`.
  void ClassWithId(std::int32_t object_id, std::int32_t metadata_id);
  void String(std::int32_t object_id, std::string_view value);
  void Reference(std::int32_t object_id);
  void Null();
  // `count` consecutive null array elements, in the shortest record for the count.
  void Nulls(std::int32_t count);
  void ArraySinglePrimitiveInt32(std::int32_t object_id, std::span<const std::int32_t> values,
                                 std::int32_t length);
  // A single-dimension BinaryArray header; the `length` elements follow.
  void BinaryArraySingle(std::int32_t object_id, std::int32_t length, const MemberType& element);
  void MessageEnd();

  // Untyped primitive values (member values and array elements).
  void Int32(std::int32_t value);
  void Single(float value);

  const std::string& Bytes() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void U8(std::uint8_t value);
  void LengthPrefixed(std::string_view text);
  void AdditionalInfo(const MemberType& type);

  std::string out_;
};

}  // namespace orl::nrbf
