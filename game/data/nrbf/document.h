#pragma once
// The object graph of a decoded NRBF stream: every object by its id, the class
// layouts and the libraries. Member values and array elements are primitives,
// nulls or references to objects (records written inline are stored by their id
// and referenced like the others).
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "game/data/nrbf/format.h"

namespace orl::nrbf {

struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType type = PrimitiveType::None;  // Primitive
  std::uint64_t bits = 0;                    // Primitive: the little-endian payload
  std::int32_t id = 0;                       // Reference

  static Value MakeNull() { return {}; }
  static Value MakePrimitive(PrimitiveType t, std::uint64_t b) {
    return {Kind::Primitive, t, b, 0};
  }
  static Value MakeReference(std::int32_t target) {
    return {Kind::Reference, PrimitiveType::None, 0, target};
  }

  bool IsNull() const { return kind == Kind::Null; }
  std::optional<std::int32_t> AsInt32() const;
  std::optional<float> AsSingle() const;
};

struct ClassObject {
  std::size_t layout = 0;  // index into Document::Layout
  std::vector<Value> members;
};

struct StringObject {
  std::string value;
};

// ArraySinglePrimitive, or a BinaryArray of a primitive type.
struct PrimitiveArray {
  PrimitiveType type = PrimitiveType::None;
  std::int32_t length = 0;
  std::string bytes;  // `length` values of PrimitiveSize(type) bytes, little-endian

  std::optional<std::int32_t> Int32At(std::int32_t index) const;
};

// A single-dimension array of objects (BinaryArray, ArraySingleObject, ArraySingleString).
struct ObjectArray {
  MemberType element;
  std::vector<Value> elements;
};

using Object = std::variant<ClassObject, StringObject, PrimitiveArray, ObjectArray>;

class Document {
 public:
  std::int32_t RootId() const { return root_id_; }
  const Object* Find(std::int32_t id) const;
  const ClassLayout& Layout(const ClassObject& object) const { return layouts_[object.layout]; }
  // The name of a BinaryLibrary, or nullptr when the stream declares no such library.
  const std::string* Library(std::int32_t id) const;

  // The object a value refers to, when it is a reference to an object of type T.
  template <typename T>
  const T* Resolve(const Value& value) const {
    if (value.kind != Value::Kind::Reference) return nullptr;
    const Object* object = Find(value.id);
    return object ? std::get_if<T>(object) : nullptr;
  }

 private:
  friend class Decoder;

  std::int32_t root_id_ = 0;
  std::unordered_map<std::int32_t, Object> objects_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  std::deque<ClassLayout> layouts_;  // stable addresses while decoding
  std::unordered_map<std::int32_t, std::size_t> metadata_;  // declaring record id -> layout
};

}  // namespace orl::nrbf
