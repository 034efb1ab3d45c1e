/*
 * Fills typed record fields from one JSON object. A record's Fields calls the reader once per
 * field, and the overload for the field's type looks the property up, checks its JSON type and
 * range, and assigns last, so a rejected value leaves the field as it was. An absent property ends
 * the call early. Failures leave as ContentError, built from the place and the prefixed property
 * name that the reader carries along.
 */
#include "game/data/record_reader.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/base/content_error.h"

namespace orl {
namespace {

// Supplies the "not ..." half of the type messages. Signed and unsigned integers share one text,
// since the difference is how the JSON library stores them and not something a table's author
// wrote.
std::string_view KindName(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::boolean: return "a bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    case nlohmann::json::value_t::number_float: return "a number with a fraction";
    case nlohmann::json::value_t::binary: return "binary data";
    case nlohmann::json::value_t::discarded: break;
  }
  return "an invalid value";
}

// The integer value when `value` is an integer within [low, high].
template <class I>
bool IntegerIn(const nlohmann::json& value, I& out) {
  constexpr auto low = static_cast<int64_t>(std::numeric_limits<I>::min());
  constexpr auto high = static_cast<int64_t>(std::numeric_limits<I>::max());
  // The unsigned test has to come first, because is_number_integer() is also true for unsigned
  // values. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(high)) return false;
    out = static_cast<I>(v);
    return true;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<int64_t>();
    if (v < low || v > high) return false;
    out = static_cast<I>(v);
    return true;
  }
  // Numbers stored as floating point end here too, so 3.0 is refused for an integer field.
  return false;
}

}  // namespace

RecordReader::RecordReader(const nlohmann::json& object, RecordPlace place, std::string prefix)
    : object_(object), place_(place), prefix_(std::move(prefix)) {}

// A property that is present with the value null is still found, so it fails the caller's type
// check and does not count as absent. The pointer refers into object_.
const nlohmann::json* RecordReader::Find(const char* name) const {
  auto it = object_.find(name);
  return it == object_.end() ? nullptr : &*it;
}

// The prefix already ends in a dot: "group." and "suitId" give "group.suitId".
std::string RecordReader::FieldPath(const char* name) const { return prefix_ + name; }

void RecordReader::WrongType(const char* name, std::string_view expected,
                             const nlohmann::json& value) const {
  std::string problem = "property \"" + FieldPath(name) + "\" must be ";
  problem += expected;
  problem += ", not ";
  problem += KindName(value);
  throw ContentError(place_.source, place_.line, problem);
}

void RecordReader::operator()(const char* name, bool& field) {
  const nlohmann::json* value = Find(name);
  if (!value) return;
  if (!value->is_boolean()) WrongType(name, "a bool", *value);
  field = value->get<bool>();
}

void RecordReader::operator()(const char* name, int16_t& field) {
  const nlohmann::json* value = Find(name);
  if (!value) return;
  if (!IntegerIn(*value, field)) {
    // Still an integer, so the range was the problem: 40000 lands here, while "12" or 1.5 goes on
    // to WrongType.
    if (value->is_number_integer()) {
      throw ContentError(place_.source, place_.line,
                         "property \"" + FieldPath(name) + "\" is out of the 16-bit range");
    }
    WrongType(name, "an integer", *value);
  }
}

void RecordReader::operator()(const char* name, int32_t& field) {
  const nlohmann::json* value = Find(name);
  if (!value) return;
  if (!IntegerIn(*value, field)) {
    if (value->is_number_integer()) {
      throw ContentError(place_.source, place_.line,
                         "property \"" + FieldPath(name) + "\" is out of the 32-bit range");
    }
    WrongType(name, "an integer", *value);
  }
}

void RecordReader::operator()(const char* name, float& field) {
  const nlohmann::json* value = Find(name);
  if (!value) return;
  if (!value->is_number()) WrongType(name, "a number", *value);
  // Checked as a double before narrowing, because converting a value beyond float's range is
  // undefined: 1e39 is a finite double but exceeds FLT_MAX. Integers are accepted as well.
  const double v = value->get<double>();
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) {
    throw ContentError(place_.source, place_.line,
                       "property \"" + FieldPath(name) + "\" is out of the float range");
  }
  field = static_cast<float>(v);
}

void RecordReader::operator()(const char* name, std::string& field) {
  const nlohmann::json* value = Find(name);
  if (!value) return;
  if (!value->is_string()) WrongType(name, "a string", *value);
  field = value->get<std::string>();
}

void RecordReader::operator()(const char* name, std::vector<int32_t>& field) {
  const nlohmann::json* value = Find(name);
  if (!value) return;
  if (!value->is_array()) WrongType(name, "an array of integers", *value);
  // Collected aside so that a bad element cannot leave the field half filled. A present array
  // replaces the default list whole, and an empty one clears it.
  std::vector<int32_t> items;
  items.reserve(value->size());
  for (const nlohmann::json& element : *value) {
    int32_t item = 0;
    if (!IntegerIn(element, item)) {
      const std::string what = element.is_number_integer()
                                   ? "a value out of the 32-bit range"
                                   : std::string(KindName(element));
      throw ContentError(place_.source, place_.line,
                         "property \"" + FieldPath(name) + "\" must hold integers, not " + what);
    }
    items.push_back(item);
  }
  field = std::move(items);
}

// Null tells the nested-record overload to skip the record, which leaves its defaults in place.
const nlohmann::json* RecordReader::NestedObject(const char* name) const {
  const nlohmann::json* value = Find(name);
  if (value && !value->is_object()) WrongType(name, "an object", *value);
  return value;
}

}  // namespace orl
