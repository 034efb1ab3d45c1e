#pragma once
// Decodes an NRBF stream from untrusted bytes into a Document. Every read is
// bounds-checked and sizes, counts and nesting are limited, so damaged or hostile
// input yields none rather than a crash, a hang or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/nrbf/document.h"

namespace orl::nrbf {

struct DecodeLimits {
  std::size_t max_input_bytes = 4u << 20;
  std::size_t max_string_bytes = 64u << 10;  // one string (names and values)
  std::size_t max_objects = 1u << 16;        // objects and libraries together
  std::int32_t max_members = 256;            // members of one class
  std::int32_t max_array_length = 1 << 16;
  std::size_t max_total_elements = 1u << 18;  // members and array elements in the whole stream
  int max_depth = 32;                         // records nested inside records
};

// The stream's graph, or none when the bytes are not a complete, well-formed stream
// of the supported records: header, BinaryLibrary, ClassWithId,
// (System)ClassWithMembersAndTypes, BinaryObjectString, MemberReference,
// MemberPrimitiveTyped, ObjectNull(Multiple)(256), ArraySinglePrimitive,
// ArraySingleObject, ArraySingleString, single-dimension BinaryArray, MessageEnd.
// References are not resolved here; a dangling one resolves to nothing later.
std::optional<Document> Decode(std::string_view bytes, const DecodeLimits& limits = {});

}  // namespace orl::nrbf
