#include "game/data/local_data.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "game/data/nrbf/decoder.h"
#include "game/data/nrbf/writer.h"

// Stream layout, as BinaryFormatter writes these classes (ids in brackets):
//
//   header (root [1]), BinaryLibrary [2] "Orlaine, ..."
//   ClassWithMembersAndTypes [1] of the record's class. Members: the class's own
//     fields in declaration order, then the inherited public `SaveNameID`.
//     Strings are BinaryObjectString records inline with ids of their own, a null
//     string is ObjectNull. Lists are MemberReferences to objects written later.
//   SystemClassWithMembersAndTypes of System.Collections.Generic.List`1[[...]]
//     with `_items`, `_size`, `_version`. `_items` is as long as the list's
//     capacity (0, then 4, 8, 16, ... as .NET grows it); `_version` counts one Add
//     per element.
//   List<int>: `_items` an ArraySinglePrimitive of Int32, zero-padded.
//   List<LocalRoomDataItem>: `_items` a single-dimension BinaryArray of the class,
//     one MemberReference per element and ObjectNull / ObjectNullMultiple256 /
//     ObjectNullMultiple for the unused capacity; the items follow, the first as
//     ClassWithMembersAndTypes and the others as ClassWithId.
//   The enum `type` is what .NET writes for an enum field: member type Class
//     "RoomMoveType", its value inline as a class record of that type with the one
//     member `value__` (Int32), under a negative id as nested value types get.
//     The reader also takes a plain Int32 member.
//   MessageEnd.
//
// The reader finds members by name, checks each member's type, the class names
// and the library, and fails on anything else, except that a room object whose
// kind is outside Body..Word is skipped and the rest of the room read.

namespace orl {
namespace {

using nrbf::BinaryType;
using nrbf::ClassLayout;
using nrbf::ClassObject;
using nrbf::Document;
using nrbf::Member;
using nrbf::MemberType;
using nrbf::PrimitiveType;
using nrbf::Value;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

constexpr std::string_view kRoleClass = "LocalRoleData";
constexpr std::string_view kRoomClass = "LocalRoomData";
constexpr std::string_view kItemClass = "LocalRoomDataItem";
constexpr std::string_view kItemArrayClass = "LocalRoomDataItem[]";
constexpr std::string_view kEnumClass = "RoomMoveType";
constexpr std::string_view kEnumValueMember = "value__";
constexpr std::string_view kIntListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

std::string ItemListClass() {
  return "System.Collections.Generic.List`1[[" + std::string(kItemClass) + ", " +
         std::string(kLocalDataLibrary) + "]]";
}

MemberType Int32Type() { return MemberType::Of(PrimitiveType::Int32); }
MemberType SingleType() { return MemberType::Of(PrimitiveType::Single); }

ClassLayout GameClass(std::string_view name, std::vector<Member> members) {
  return {std::string(name), false, kLibraryId, std::move(members)};
}

const ClassLayout& RoleLayout() {
  static const ClassLayout layout = GameClass(
      kRoleClass, {{"BodyColor", Int32Type()},
                   {"HairColor", MemberType::String()},
                   {"NickName", MemberType::String()},
                   {"roleData", MemberType::SystemClass(std::string(kIntListClass))},
                   {"SaveNameID", Int32Type()}});
  return layout;
}

const ClassLayout& RoomLayout() {
  static const ClassLayout layout = GameClass(
      kRoomClass, {{"BGID", Int32Type()},
                   {"localRoomDataItems", MemberType::SystemClass(ItemListClass())},
                   {"SaveNameID", Int32Type()}});
  return layout;
}

const ClassLayout& ItemLayout() {
  static const ClassLayout layout = GameClass(
      kItemClass, {{"posX", SingleType()},
                   {"posY", SingleType()},
                   {"type", MemberType::Class(std::string(kEnumClass), kLibraryId)},
                   {"ID", Int32Type()},
                   {"Text", MemberType::String()},
                   {"SaveNameID", Int32Type()}});
  return layout;
}

const ClassLayout& EnumLayout() {
  static const ClassLayout layout =
      GameClass(kEnumClass, {{std::string(kEnumValueMember), Int32Type()}});
  return layout;
}

ClassLayout ListLayout(std::string name, MemberType items) {
  return {std::move(name), true, 0,
          {{"_items", std::move(items)}, {"_size", Int32Type()}, {"_version", Int32Type()}}};
}

const ClassLayout& IntListLayout() {
  static const ClassLayout layout = ListLayout(std::string(kIntListClass),
                                               MemberType::PrimitiveArrayOf(PrimitiveType::Int32));
  return layout;
}

const ClassLayout& ItemListLayout() {
  static const ClassLayout layout =
      ListLayout(ItemListClass(), MemberType::Class(std::string(kItemArrayClass), kLibraryId));
  return layout;
}

// The capacity of a .NET List<T> after `size` Adds to an empty list.
std::int32_t ListCapacity(std::size_t size) {
  if (size == 0) return 0;
  return static_cast<std::int32_t>(std::max<std::size_t>(4, std::bit_ceil(size)));
}

// ---- writing -------------------------------------------------------------------

class StreamWriter {
 public:
  StreamWriter() {
    out_.Header(kRootId);
    out_.Library(kLibraryId, kLocalDataLibrary);
  }

  std::int32_t NextId() { return next_id_++; }
  // Nested value types get negative ids; each its own so that no id repeats.
  std::int32_t NextValueId() { return -next_id_++; }

  void OptionalString(const std::optional<std::string>& s) {
    if (s) {
      out_.String(NextId(), *s);
    } else {
      out_.Null();
    }
  }

  // The list object `id` and its backing array.
  void IntList(std::int32_t id, std::span<const std::int32_t> values) {
    const std::int32_t capacity = ListCapacity(values.size());
    const std::int32_t items = NextId();
    out_.ClassWithMembersAndTypes(id, IntListLayout());
    out_.Reference(items);
    out_.Int32(static_cast<std::int32_t>(values.size()));
    out_.Int32(static_cast<std::int32_t>(values.size()));
    out_.ArraySinglePrimitiveInt32(items, values, capacity);
  }

  void ItemList(std::int32_t id, std::span<const LocalRoomDataItem> values) {
    const auto size = static_cast<std::int32_t>(values.size());
    const std::int32_t capacity = ListCapacity(values.size());
    const std::int32_t items = NextId();
    out_.ClassWithMembersAndTypes(id, ItemListLayout());
    out_.Reference(items);
    out_.Int32(size);
    out_.Int32(size);
    out_.BinaryArraySingle(items, capacity, MemberType::Class(std::string(kItemClass), kLibraryId));
    std::vector<std::int32_t> ids;
    ids.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      ids.push_back(NextId());
      out_.Reference(ids.back());
    }
    out_.Nulls(capacity - size);
    for (std::size_t i = 0; i < values.size(); ++i) Item(ids[i], values[i]);
  }

  void Item(std::int32_t id, const LocalRoomDataItem& item) {
    if (item_metadata_ == 0) {
      item_metadata_ = id;
      out_.ClassWithMembersAndTypes(id, ItemLayout());
    } else {
      out_.ClassWithId(id, item_metadata_);
    }
    out_.Single(item.posX);
    out_.Single(item.posY);
    const std::int32_t enum_id = NextValueId();
    if (enum_metadata_ == 0) {
      enum_metadata_ = enum_id;
      out_.ClassWithMembersAndTypes(enum_id, EnumLayout());
    } else {
      out_.ClassWithId(enum_id, enum_metadata_);
    }
    out_.Int32(static_cast<std::int32_t>(item.type));
    out_.Int32(item.ID);
    out_.String(NextId(), item.Text);
    out_.Int32(item.SaveNameID);
  }

  nrbf::Writer& Out() { return out_; }

  std::string Finish() {
    out_.MessageEnd();
    return out_.Take();
  }

 private:
  nrbf::Writer out_;
  std::int32_t next_id_ = kLibraryId + 1;
  std::int32_t item_metadata_ = 0;
  std::int32_t enum_metadata_ = 0;
};

// ---- reading -------------------------------------------------------------------

bool IsOurLibrary(const Document& doc, std::int32_t library_id) {
  const std::string* name = doc.Library(library_id);
  if (!name) return false;
  // Compare the assembly's simple name only, so a version change still reads.
  const std::string_view ours = kLocalDataLibrary.substr(0, kLocalDataLibrary.find(','));
  return std::string_view(*name).substr(0, name->find(',')) == ours;
}

bool SameType(const Document& doc, const MemberType& actual, const MemberType& expected) {
  if (actual.binary != expected.binary || actual.primitive != expected.primitive ||
      actual.className != expected.className)
    return false;
  return actual.binary != BinaryType::Class || IsOurLibrary(doc, actual.libraryId);
}

// A class object checked against the expected layout, with its member values in
// the order of the expected layout.
class Fields {
 public:
  // Fails unless `object` is of `expected`'s class with exactly its members, where
  // a member may instead have the type in `alternatives` (member name -> type).
  bool Bind(const Document& doc, const ClassObject* object, const ClassLayout& expected,
            const std::vector<Member>& alternatives = {}) {
    if (!object) return false;
    const ClassLayout& actual = doc.Layout(*object);
    if (actual.name != expected.name || actual.system != expected.system) return false;
    if (!actual.system && !IsOurLibrary(doc, actual.libraryId)) return false;
    if (actual.members.size() != expected.members.size()) return false;
    values_.clear();
    types_.clear();
    for (const Member& want : expected.members) {
      auto it = std::find_if(actual.members.begin(), actual.members.end(),
                             [&](const Member& m) { return m.name == want.name; });
      if (it == actual.members.end()) return false;
      bool ok = SameType(doc, it->type, want.type);
      for (const Member& alt : alternatives) {
        if (alt.name == want.name && SameType(doc, it->type, alt.type)) ok = true;
      }
      if (!ok) return false;
      const auto index = static_cast<std::size_t>(it - actual.members.begin());
      values_.push_back(object->members[index]);
      types_.push_back(it->type);
    }
    return true;
  }

  const Value& operator[](std::size_t i) const { return values_[i]; }
  const MemberType& TypeOf(std::size_t i) const { return types_[i]; }

 private:
  std::vector<Value> values_;
  std::vector<MemberType> types_;
};

bool ReadInt32(const Value& v, std::int32_t& out) {
  auto i = v.AsInt32();
  if (!i) return false;
  out = *i;
  return true;
}

bool ReadFinite(const Value& v, float& out) {
  auto f = v.AsSingle();
  if (!f || !std::isfinite(*f)) return false;
  out = *f;
  return true;
}

// A string member: a null reads as none.
bool ReadOptionalString(const Document& doc, const Value& v, std::optional<std::string>& out) {
  if (v.IsNull()) {
    out.reset();
    return true;
  }
  const auto* s = doc.Resolve<nrbf::StringObject>(v);
  if (!s) return false;
  out = s->value;
  return true;
}

// A string member where a null reads as empty.
bool ReadString(const Document& doc, const Value& v, std::string& out) {
  std::optional<std::string> s;
  if (!ReadOptionalString(doc, v, s)) return false;
  out = s ? std::move(*s) : std::string();
  return true;
}

// A List`1 object: its backing array value and its size, checked against each other
// by the caller. A null list reads as empty.
struct ListView {
  Value items;
  std::int32_t size = 0;
};

bool ReadList(const Document& doc, const Value& v, const ClassLayout& layout, ListView& out) {
  if (v.IsNull()) {
    out = {};
    return true;
  }
  Fields f;
  std::int32_t version = 0;
  if (!f.Bind(doc, doc.Resolve<ClassObject>(v), layout)) return false;
  if (!ReadInt32(f[1], out.size) || !ReadInt32(f[2], version) || out.size < 0) return false;
  out.items = f[0];
  return out.items.IsNull() ? out.size == 0 : true;
}

bool ReadIntList(const Document& doc, const Value& v, std::vector<std::int32_t>& out) {
  ListView list;
  if (!ReadList(doc, v, IntListLayout(), list)) return false;
  out.clear();
  if (list.size == 0) return true;
  const auto* array = doc.Resolve<nrbf::PrimitiveArray>(list.items);
  if (!array || array->type != PrimitiveType::Int32 || list.size > array->length) return false;
  out.reserve(static_cast<std::size_t>(list.size));
  for (std::int32_t i = 0; i < list.size; ++i) {
    auto element = array->Int32At(i);
    if (!element) return false;
    out.push_back(*element);
  }
  return true;
}

bool ValidRoomMoveType(std::int32_t v) {
  return v >= static_cast<std::int32_t>(RoomMoveType::Body) &&
         v <= static_cast<std::int32_t>(RoomMoveType::Word);
}

// The enum's stored value, whatever it is; the caller checks its range.
bool ReadEnum(const Document& doc, const Value& v, const MemberType& type, std::int32_t& raw) {
  if (type.binary == BinaryType::Primitive) return ReadInt32(v, raw);
  Fields f;
  return f.Bind(doc, doc.Resolve<ClassObject>(v), EnumLayout()) && ReadInt32(f[0], raw);
}

enum class ItemRead { Ok, UnknownKind, Damaged };

ItemRead ReadItem(const Document& doc, const ClassObject* object, LocalRoomDataItem& out) {
  Fields f;
  std::int32_t kind = 0;
  if (!f.Bind(doc, object, ItemLayout(), {{"type", Int32Type()}})) return ItemRead::Damaged;
  if (!ReadFinite(f[0], out.posX) || !ReadFinite(f[1], out.posY) || !ReadEnum(doc, f[2], f.TypeOf(2), kind) ||
      !ReadInt32(f[3], out.ID) || !ReadString(doc, f[4], out.Text) || !ReadInt32(f[5], out.SaveNameID))
    return ItemRead::Damaged;
  if (!ValidRoomMoveType(kind)) return ItemRead::UnknownKind;
  out.type = static_cast<RoomMoveType>(kind);
  return ItemRead::Ok;
}

bool ReadItemList(const Document& doc, const Value& v, std::vector<LocalRoomDataItem>& out) {
  ListView list;
  if (!ReadList(doc, v, ItemListLayout(), list)) return false;
  out.clear();
  if (list.size == 0) return true;
  const auto* array = doc.Resolve<nrbf::ObjectArray>(list.items);
  if (!array || list.size > static_cast<std::int32_t>(array->elements.size())) return false;
  const MemberType& element = array->element;
  if (element.binary != BinaryType::Class || element.className != kItemClass ||
      !IsOurLibrary(doc, element.libraryId))
    return false;
  out.reserve(static_cast<std::size_t>(list.size));
  for (std::int32_t i = 0; i < list.size; ++i) {
    LocalRoomDataItem item;
    const Value& slot = array->elements[static_cast<std::size_t>(i)];
    const ItemRead read = ReadItem(doc, doc.Resolve<ClassObject>(slot), item);
    if (read == ItemRead::Damaged) return false;
    // An object of a kind this version does not know is left out; the room stays.
    if (read == ItemRead::Ok) out.push_back(std::move(item));
  }
  return true;
}

const ClassObject* Root(const Document& doc) {
  return doc.Resolve<ClassObject>(Value::MakeReference(doc.RootId()));
}

}  // namespace

std::string SerializeLocalData(const LocalRoleData& record) {
  StreamWriter w;
  w.Out().ClassWithMembersAndTypes(kRootId, RoleLayout());
  w.Out().Int32(record.BodyColor);
  w.OptionalString(record.HairColor);
  w.Out().String(w.NextId(), record.NickName);
  const std::int32_t list = w.NextId();
  w.Out().Reference(list);
  w.Out().Int32(record.SaveNameID);
  w.IntList(list, record.roleData);
  return w.Finish();
}

std::string SerializeLocalData(const LocalRoomData& record) {
  StreamWriter w;
  w.Out().ClassWithMembersAndTypes(kRootId, RoomLayout());
  w.Out().Int32(record.BGID);
  const std::int32_t list = w.NextId();
  w.Out().Reference(list);
  w.Out().Int32(record.SaveNameID);
  w.ItemList(list, record.localRoomDataItems);
  return w.Finish();
}

std::string SerializeLocalData(const LocalRoomDataItem& record) {
  StreamWriter w;
  w.Item(kRootId, record);
  return w.Finish();
}

template <>
std::optional<LocalRoleData> DeserializeLocalData<LocalRoleData>(std::string_view bytes) {
  auto doc = nrbf::Decode(bytes);
  if (!doc) return std::nullopt;
  Fields f;
  LocalRoleData out;
  if (!f.Bind(*doc, Root(*doc), RoleLayout())) return std::nullopt;
  if (!ReadInt32(f[0], out.BodyColor) || !ReadOptionalString(*doc, f[1], out.HairColor) ||
      !ReadString(*doc, f[2], out.NickName) || !ReadIntList(*doc, f[3], out.roleData) ||
      !ReadInt32(f[4], out.SaveNameID))
    return std::nullopt;
  return out;
}

template <>
std::optional<LocalRoomData> DeserializeLocalData<LocalRoomData>(std::string_view bytes) {
  auto doc = nrbf::Decode(bytes);
  if (!doc) return std::nullopt;
  Fields f;
  LocalRoomData out;
  if (!f.Bind(*doc, Root(*doc), RoomLayout())) return std::nullopt;
  if (!ReadInt32(f[0], out.BGID) || !ReadItemList(*doc, f[1], out.localRoomDataItems) ||
      !ReadInt32(f[2], out.SaveNameID))
    return std::nullopt;
  return out;
}

template <>
std::optional<LocalRoomDataItem> DeserializeLocalData<LocalRoomDataItem>(std::string_view bytes) {
  auto doc = nrbf::Decode(bytes);
  if (!doc) return std::nullopt;
  LocalRoomDataItem out;
  if (ReadItem(*doc, Root(*doc), out) != ItemRead::Ok) return std::nullopt;
  return out;
}

}  // namespace orl
