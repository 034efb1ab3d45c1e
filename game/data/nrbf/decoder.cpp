/*
 * Decodes a stream in one forward pass by recursive descent. Decode checks the input size and
 * hands over to Run, which reads the header and then top-level records until MessageEnd.
 * ReadRecord dispatches on the type byte, and the class and array readers call back into it for
 * nested values, one depth level further down. Finished objects go through Store into the document
 * and leave a reference behind in the value that held them. A false return from any step abandons
 * the whole decode, so partly filled state never reaches the caller.
 */
#include "game/data/nrbf/decoder.h"

#include <utility>

#include "game/data/nrbf/byte_reader.h"

namespace orl::nrbf {

// Serves a single Run: the budgets only grow, and success moves the document out.
class Decoder {
 public:
  Decoder(std::string_view bytes, const DecodeLimits& limits) : in_(bytes), limits_(limits) {}

  std::optional<Document> Run() {
    if (!ReadHeader()) return std::nullopt;
    for (;;) {
      std::uint8_t type = 0;
      if (!in_.ReadU8(type)) return std::nullopt;
      if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
      Value value;
      std::int32_t nulls = 0;
      // Depth restarts at 0 for each top-level record, so many sibling objects do not add up
      // against max_depth. A library is consumed inside this call together with the record after
      // it, so a library directly followed by MessageEnd fails.
      if (!ReadRecord(type, 0, false, value, nulls)) return std::nullopt;
      // Top-level records are objects; a bare null or reference means nothing here.
      if (value.kind != Value::Kind::Reference || nulls != 0) return std::nullopt;
    }
    if (in_.Remaining() != 0) return std::nullopt;
    // The root id is known from the header, but its object may come after others, so its presence
    // can only be checked once the stream has ended.
    if (!doc_.Find(doc_.root_id_)) return std::nullopt;
    // The explicit move is needed because doc_ is a member, which a plain return would copy.
    return std::move(doc_);
  }

 private:
  // The header id is read only to advance past it. Only version 1.0 is accepted.
  bool ReadHeader() {
    std::uint8_t type = 0;
    std::int32_t root = 0, header = 0, major = 0, minor = 0;
    if (!in_.ReadU8(type) || type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
      return false;
    if (!in_.ReadI32(root) || !in_.ReadI32(header) || !in_.ReadI32(major) || !in_.ReadI32(minor))
      return false;
    if (major != 1 || minor != 0) return false;
    doc_.root_id_ = root;
    return true;
  }

  bool String(std::string& out) { return in_.ReadString(out, limits_.max_string_bytes); }

  bool CountObject() { return ++object_count_ <= limits_.max_objects; }

  // element_count_ never exceeds the limit, so the subtraction cannot wrap; testing
  // `element_count_ + n` instead could overflow for a huge n.
  bool CountElements(std::size_t n) {
    if (n > limits_.max_total_elements - element_count_) return false;
    element_count_ += n;
    return true;
  }

  // Files a finished object under its id and turns `out` into a reference to it. Containers call
  // this after reading their contents, so a nested object is stored before the one that holds it.
  // Id 0 is refused, as it is for MemberReference.
  bool Store(std::int32_t id, Object object, Value& out) {
    if (id == 0 || !CountObject()) return false;
    if (!doc_.objects_.emplace(id, std::move(object)).second) return false;  // duplicate id
    out = Value::MakeReference(id);
    return true;
  }

  // Packs the payload into the low bytes of `bits` without sign extension: an Int32 of -1 becomes
  // 0x00000000FFFFFFFF. Interpreting the sign or the float pattern is left to the accessors of
  // Value.
  bool ReadPrimitive(PrimitiveType type, Value& out) {
    const int size = PrimitiveSize(type);
    if (size == 0) return false;
    std::string_view raw;
    if (!in_.ReadBytes(static_cast<std::size_t>(size), raw)) return false;
    std::uint64_t bits = 0;
    for (int i = 0; i < size; ++i) {
      bits |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(raw[i])) << (8 * i);
    }
    out = Value::MakePrimitive(type, bits);
    return true;
  }

  // The codes run from 0 to 7 without gaps, so one upper bound is enough before the cast to
  // BinaryType.
  static bool ValidBinaryType(std::uint8_t b) {
    return b <= static_cast<std::uint8_t>(BinaryType::PrimitiveArray);
  }

  bool ReadPrimitiveType(PrimitiveType& out) {
    std::uint8_t b = 0;
    if (!in_.ReadU8(b)) return false;
    out = static_cast<PrimitiveType>(b);
    return PrimitiveSize(out) != 0;  // only the fixed-size primitives are supported
  }

  // Reads what follows a type code, which depends on that code; strings, objects and their arrays
  // have no extra bytes. `type.binary` must be set beforehand.
  bool ReadAdditionalInfo(MemberType& type) {
    switch (type.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        return ReadPrimitiveType(type.primitive);
      case BinaryType::SystemClass:
        return String(type.className);
      case BinaryType::Class:
        return String(type.className) && in_.ReadI32(type.libraryId);
      default:
        return true;
    }
  }

  // Reads one record that starts with `type` (already consumed) where a value is
  // expected. Fills `out`; for ObjectNullMultiple records (allowed only inside
  // arrays) fills `nulls` with the count instead.
  bool ReadRecord(std::uint8_t type, int depth, bool in_array, Value& out, std::int32_t& nulls) {
    // Stops deep recursion before it can exhaust the call stack. With a limit of 32, depths 0 to
    // 32 pass and 33 fails, so a chain of objects written inline inside each other is cut off
    // there.
    if (depth > limits_.max_depth) return false;
    nulls = 0;
    // Libraries may precede any record.
    while (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
      std::int32_t id = 0;
      std::string name;
      // Libraries draw on the object budget too, which also bounds this loop.
      if (!in_.ReadI32(id) || !String(name) || !CountObject()) return false;
      if (!doc_.libraries_.emplace(id, std::move(name)).second) return false;
      if (!in_.ReadU8(type)) return false;
    }
    switch (static_cast<RecordType>(type)) {
      case RecordType::ClassWithId:
        return ReadClassWithId(depth, out);
      case RecordType::SystemClassWithMembersAndTypes:
        return ReadClassWithMembersAndTypes(true, depth, out);
      case RecordType::ClassWithMembersAndTypes:
        return ReadClassWithMembersAndTypes(false, depth, out);
      case RecordType::BinaryObjectString: {
        std::int32_t id = 0;
        StringObject s;
        return in_.ReadI32(id) && String(s.value) && Store(id, std::move(s), out);
      }
      // The primitive type comes from the record itself, unlike a declared primitive member, whose
      // type is in the class layout.
      case RecordType::MemberPrimitiveTyped: {
        PrimitiveType p{};
        return ReadPrimitiveType(p) && ReadPrimitive(p, out);
      }
      case RecordType::MemberReference: {
        std::int32_t id = 0;
        if (!in_.ReadI32(id) || id == 0) return false;
        out = Value::MakeReference(id);
        return true;
      }
      case RecordType::ObjectNull:
        out = Value::MakeNull();
        return true;
      case RecordType::ObjectNullMultiple256: {
        std::uint8_t count = 0;
        // A zero count is refused because `nulls == 0` tells the array reader that `out` holds a
        // single value.
        if (!in_array || !in_.ReadU8(count) || count == 0) return false;
        nulls = count;
        return true;
      }
      case RecordType::ObjectNullMultiple: {
        std::int32_t count = 0;
        if (!in_array || !in_.ReadI32(count) || count <= 0) return false;
        nulls = count;
        return true;
      }
      case RecordType::ArraySinglePrimitive:
        return ReadArraySinglePrimitive(out);
      case RecordType::ArraySingleObject:
        return ReadArraySingle(BinaryType::Object, depth, out);
      case RecordType::ArraySingleString:
        return ReadArraySingle(BinaryType::String, depth, out);
      case RecordType::BinaryArray:
        return ReadBinaryArray(depth, out);
      default:
        return false;
    }
  }

  // Declared primitives are stored as bare payloads without a record type byte; other members
  // start with a full record. Null runs are not allowed here, so `nulls` can be ignored.
  bool ReadMemberValue(const MemberType& type, int depth, Value& out) {
    if (type.binary == BinaryType::Primitive) return ReadPrimitive(type.primitive, out);
    std::uint8_t record = 0;
    std::int32_t nulls = 0;
    return in_.ReadU8(record) && ReadRecord(record, depth, false, out, nulls);
  }

  bool ReadMembers(std::int32_t id, std::size_t layout, int depth, Value& out) {
    // This reference must survive the loop below, where nested classes may append layouts. A deque
    // keeps references to its elements valid on push_back; a vector could reallocate.
    const std::vector<Member>& members = doc_.layouts_[layout].members;
    ClassObject object;
    object.layout = layout;
    // A ClassWithId record is only a few bytes long but may bring up to max_members values, so the
    // budget is charged before reserving.
    if (!CountElements(members.size())) return false;
    object.members.reserve(members.size());
    for (const Member& m : members) {
      Value v;
      if (!ReadMemberValue(m.type, depth + 1, v)) return false;
      object.members.push_back(v);
    }
    return Store(id, std::move(object), out);
  }

  // Handles a record that both declares a class and holds its first object. The declaration is
  // charged here and the values again in ReadMembers: a class with 3 members costs 6 elements for
  // this record and 3 for each later ClassWithId.
  bool ReadClassWithMembersAndTypes(bool system, int depth, Value& out) {
    ClassLayout layout;
    layout.system = system;
    std::int32_t id = 0, count = 0;
    if (!in_.ReadI32(id) || !String(layout.name) || !in_.ReadI32(count)) return false;
    if (count < 0 || count > limits_.max_members || !CountElements(static_cast<std::size_t>(count)))
      return false;
    // Each member takes at least two bytes (empty name, type code): a cheap bound
    // before allocating.
    if (static_cast<std::size_t>(count) * 2 > in_.Remaining()) return false;
    layout.members.resize(static_cast<std::size_t>(count));
    // The stream stores the declaration in columns: all names, then all type codes, then all
    // additional info. Merging these loops would read bytes from the wrong column.
    for (Member& m : layout.members) {
      if (!String(m.name)) return false;
    }
    for (Member& m : layout.members) {
      std::uint8_t b = 0;
      if (!in_.ReadU8(b) || !ValidBinaryType(b)) return false;
      m.type.binary = static_cast<BinaryType>(b);
    }
    for (Member& m : layout.members) {
      if (!ReadAdditionalInfo(m.type)) return false;
    }
    if (!system && !in_.ReadI32(layout.libraryId)) return false;
    if (id == 0 || doc_.metadata_.contains(id)) return false;
    doc_.layouts_.push_back(std::move(layout));
    const std::size_t index = doc_.layouts_.size() - 1;
    // Registered before the members are read, so that a nested ClassWithId can reuse this class,
    // as in a node that holds another node. The map keeps an index, which stays valid when the
    // document is moved.
    doc_.metadata_.emplace(id, index);
    return ReadMembers(id, index, depth, out);
  }

  // `metadata` must be the id of an earlier record that declared the class; the id of another
  // ClassWithId object is not in metadata_ and fails.
  bool ReadClassWithId(int depth, Value& out) {
    std::int32_t id = 0, metadata = 0;
    if (!in_.ReadI32(id) || !in_.ReadI32(metadata)) return false;
    auto it = doc_.metadata_.find(metadata);
    if (it == doc_.metadata_.end()) return false;
    return ReadMembers(id, it->second, depth, out);
  }

  bool ReadLength(std::int32_t& length) {
    return in_.ReadI32(length) && length >= 0 && length <= limits_.max_array_length;
  }

  bool ReadPrimitiveElements(std::int32_t id, PrimitiveType type, std::int32_t length, Value& out) {
    PrimitiveArray array;
    array.type = type;
    array.length = length;
    const auto size =
        static_cast<std::size_t>(length) * static_cast<std::size_t>(PrimitiveSize(type));
    std::string_view raw;
    // ReadBytes confirms that the input really holds `size` bytes before they are copied, so a
    // false length cannot cause a large allocation. Eight Int32 values need 32 bytes.
    if (!CountElements(static_cast<std::size_t>(length)) || !in_.ReadBytes(size, raw)) return false;
    array.bytes.assign(raw);
    return Store(id, std::move(array), out);
  }

  bool ReadArraySinglePrimitive(Value& out) {
    std::int32_t id = 0, length = 0;
    PrimitiveType type{};
    if (!in_.ReadI32(id) || !ReadLength(length) || !ReadPrimitiveType(type)) return false;
    return ReadPrimitiveElements(id, type, length, out);
  }

  // Reads one record per step until `length` slots are filled; a null run fills several at once.
  // The declared element type is kept for the caller but not compared with the records that
  // arrive.
  bool ReadObjectElements(std::int32_t id, MemberType element, std::int32_t length, int depth,
                          Value& out) {
    ObjectArray array;
    array.element = std::move(element);
    // Charged for the full length up front, since a null run of a few bytes can expand to
    // thousands of values. The vector is not reserved and grows only as records arrive.
    if (!CountElements(static_cast<std::size_t>(length))) return false;
    while (static_cast<std::int32_t>(array.elements.size()) < length) {
      std::uint8_t record = 0;
      Value v;
      std::int32_t nulls = 0;
      if (!in_.ReadU8(record) || !ReadRecord(record, depth + 1, true, v, nulls)) return false;
      if (nulls == 0) {
        array.elements.push_back(v);
      } else {
        // A run may not pass the end: with length 5 and 3 elements present, a run of 3 fails
        // because only 2 slots are left.
        if (nulls > length - static_cast<std::int32_t>(array.elements.size())) return false;
        // The added slots are default Values, whose kind is Null.
        array.elements.resize(array.elements.size() + static_cast<std::size_t>(nulls));
      }
    }
    return Store(id, std::move(array), out);
  }

  // These records carry no element type, so the caller supplies it from the record type.
  bool ReadArraySingle(BinaryType element, int depth, Value& out) {
    std::int32_t id = 0, length = 0;
    if (!in_.ReadI32(id) || !ReadLength(length)) return false;
    MemberType type;
    type.binary = element;
    return ReadObjectElements(id, std::move(type), length, depth, out);
  }

  bool ReadBinaryArray(int depth, Value& out) {
    std::int32_t id = 0, rank = 0, length = 0;
    std::uint8_t kind = 0, b = 0;
    if (!in_.ReadI32(id) || !in_.ReadU8(kind) || !in_.ReadI32(rank)) return false;
    // Only plain single-dimension arrays: what a list's backing array is.
    if (kind != static_cast<std::uint8_t>(BinaryArrayType::Single) || rank != 1) return false;
    if (!ReadLength(length)) return false;
    MemberType element;
    if (!in_.ReadU8(b) || !ValidBinaryType(b)) return false;
    element.binary = static_cast<BinaryType>(b);
    if (!ReadAdditionalInfo(element)) return false;
    // Primitive elements are packed without record bytes, so they take the same path as
    // ArraySinglePrimitive; others are read record by record.
    if (element.binary == BinaryType::Primitive)
      return ReadPrimitiveElements(id, element.primitive, length, out);
    return ReadObjectElements(id, std::move(element), length, depth, out);
  }

  ByteReader in_;
  // Held by reference, so the limits must outlive the decoder. Decode meets this by using the
  // decoder within one expression.
  const DecodeLimits& limits_;
  Document doc_;
  std::size_t object_count_ = 0;
  std::size_t element_count_ = 0;
};

std::optional<Document> Decode(std::string_view bytes, const DecodeLimits& limits) {
  if (bytes.size() > limits.max_input_bytes) return std::nullopt;
  return Decoder(bytes, limits).Run();
}

}  // namespace orl::nrbf
