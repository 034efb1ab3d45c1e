#pragma once
// Reads one JSON object into a record: each property sets the field of exactly the same
// name; properties without a field are ignored; fields without a property keep their
// default; a property of the wrong type is a ContentError naming source, line and field.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace orl {

// Where a record was read from, for error messages.
struct RecordPlace {
  std::string_view source;  // "Table/global"
  int line = 0;             // from 1
};

class RecordReader;

// A record type: lists its fields through Fields(visitor) (see records.h).
template <class R>
concept FieldRecord = requires(R& record, RecordReader& reader) { record.Fields(reader); };

class RecordReader {
 public:
  // `object` must be a JSON object and outlive the reader.
  RecordReader(const nlohmann::json& object, RecordPlace place, std::string prefix = {});

  void operator()(const char* name, bool& field);
  void operator()(const char* name, int16_t& field);
  void operator()(const char* name, int32_t& field);
  void operator()(const char* name, float& field);
  void operator()(const char* name, std::string& field);
  void operator()(const char* name, std::vector<int32_t>& field);

  // Enumerations are written as their integer values; any 32-bit value is kept.
  template <class E>
    requires std::is_enum_v<E>
  void operator()(const char* name, E& field) {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int32_t>, "table enums are 32-bit");
    int32_t value = static_cast<int32_t>(field);
    (*this)(name, value);
    field = static_cast<E>(value);
  }

  // A nested record is a JSON object read with the same rules.
  template <class R>
    requires FieldRecord<R>
  void operator()(const char* name, R& nested) {
    if (const nlohmann::json* object = NestedObject(name)) {
      RecordReader inner(*object, place_, FieldPath(name) + ".");
      nested.Fields(inner);
    }
  }

 private:
  const nlohmann::json* Find(const char* name) const;
  const nlohmann::json* NestedObject(const char* name) const;
  std::string FieldPath(const char* name) const;
  [[noreturn]] void WrongType(const char* name, std::string_view expected,
                              const nlohmann::json& value) const;

  const nlohmann::json& object_;
  RecordPlace place_;
  std::string prefix_;  // "group." inside a nested record
};

// The record of type R that `object` describes.
template <class R>
  requires FieldRecord<R>
R ReadRecord(const nlohmann::json& object, RecordPlace place) {
  R record{};
  RecordReader reader(object, place);
  record.Fields(reader);
  return record;
}

}  // namespace orl
