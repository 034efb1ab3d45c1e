/*
 * Builds a stream by appending to one buffer, as a sequence of records that mirrors what the
 * decoder reads. A caller starts with Header, writes objects followed by their member values or
 * elements, and ends with MessageEnd. The writer keeps no record of ids, member counts or open
 * objects, so matching these is up to the caller.
 */
#include "game/data/nrbf/writer.h"

#include <bit>

namespace orl::nrbf {

void Writer::U8(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }

void Writer::Int32(std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Writes the float's bit pattern, so NaN payloads and negative zero are kept.
void Writer::Single(float value) { Int32(std::bit_cast<std::int32_t>(value)); }

// Emits the length in 7-bit groups, lowest first, with the high bit set on all but the last: 300
// becomes AC 02. The do-while matters for empty text, which still needs its single 0 byte.
void Writer::LengthPrefixed(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  do {
    std::uint8_t b = length & 0x7F;
    length >>= 7;
    if (length != 0) b |= 0x80;
    U8(b);
  } while (length != 0);
  out_.append(text);
}

// The decoder accepts only this version pair and requires an object stored under `root_id`.
void Writer::Header(std::int32_t root_id) {
  U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
  Int32(root_id);
  Int32(-1);  // header id
  Int32(1);   // major version
  Int32(0);   // minor version
}

void Writer::Library(std::int32_t library_id, std::string_view name) {
  U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
  Int32(library_id);
  LengthPrefixed(name);
}

void Writer::AdditionalInfo(const MemberType& type) {
  switch (type.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      U8(static_cast<std::uint8_t>(type.primitive));
      break;
    case BinaryType::SystemClass:
      LengthPrefixed(type.className);
      break;
    case BinaryType::Class:
      LengthPrefixed(type.className);
      Int32(type.libraryId);
      break;
    default:
      break;
  }
}

// Names, type codes and additional info go out as three separate runs, the order in which the
// decoder reads them. A system class omits the library id.
void Writer::ClassWithMembersAndTypes(std::int32_t object_id, const ClassLayout& layout) {
  U8(static_cast<std::uint8_t>(layout.system ? RecordType::SystemClassWithMembersAndTypes
                                             : RecordType::ClassWithMembersAndTypes));
  Int32(object_id);
  LengthPrefixed(layout.name);
  Int32(static_cast<std::int32_t>(layout.members.size()));
  for (const Member& m : layout.members) LengthPrefixed(m.name);
  for (const Member& m : layout.members) U8(static_cast<std::uint8_t>(m.type.binary));
  for (const Member& m : layout.members) AdditionalInfo(m.type);
  if (!layout.system) Int32(layout.libraryId);
}

void Writer::ClassWithId(std::int32_t object_id, std::int32_t metadata_id) {
  U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
  Int32(object_id);
  Int32(metadata_id);
}

void Writer::String(std::int32_t object_id, std::string_view value) {
  U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
  Int32(object_id);
  LengthPrefixed(value);
}

void Writer::Reference(std::int32_t object_id) {
  U8(static_cast<std::uint8_t>(RecordType::MemberReference));
  Int32(object_id);
}

void Writer::Null() { U8(static_cast<std::uint8_t>(RecordType::ObjectNull)); }

// The one-byte form holds up to 255: 1 gives ObjectNull, 2 to 255 take two bytes, and 256 or more
// take five. Counts of zero or less write nothing. The decoder takes the two run records only
// inside arrays.
void Writer::Nulls(std::int32_t count) {
  if (count <= 0) return;
  if (count == 1) {
    Null();
  } else if (count < 256) {
    U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
    U8(static_cast<std::uint8_t>(count));
  } else {
    U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
    Int32(count);
  }
}

// Writes `length` elements whatever the size of `values`: 7, 8 with length 4 becomes 7, 8, 0, 0,
// and with length 1 only 7.
void Writer::ArraySinglePrimitiveInt32(std::int32_t object_id,
                                       std::span<const std::int32_t> values,
                                       std::int32_t length) {
  U8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
  Int32(object_id);
  Int32(length);
  U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
  std::int32_t written = 0;
  for (std::int32_t v : values) {
    if (written == length) break;
    Int32(v);
    ++written;
  }
  for (; written < length; ++written) Int32(0);
}

// Elements are bare values for a primitive element type and records otherwise. A null run counts
// as its number of nulls towards `length`.
void Writer::BinaryArraySingle(std::int32_t object_id, std::int32_t length,
                               const MemberType& element) {
  U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
  Int32(object_id);
  U8(static_cast<std::uint8_t>(BinaryArrayType::Single));
  Int32(1);  // rank
  Int32(length);
  U8(static_cast<std::uint8_t>(element.binary));
  AdditionalInfo(element);
}

void Writer::MessageEnd() { U8(static_cast<std::uint8_t>(RecordType::MessageEnd)); }

}  // namespace orl::nrbf
