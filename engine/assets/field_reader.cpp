/*
 * Copies a component's JSON fields into its members, checking type and range before assigning.
 * Each typed reader first calls Has(), which records the key so that UnreadFields() can list what
 * the component never asked for; an absent key leaves the output as it was. Node references cannot
 * be resolved while the tree is still growing, so only their JSON form is checked here and the
 * lookup is queued in build.deferred for the layout builder to run.
 */
#include "engine/assets/field_reader.h"

#include "engine/assets/json_number.h"
#include "engine/scene/node.h"

namespace eng {
namespace {
// The limit is spelled out here and in the vector messages below, apart from kMaxContentNumber, so
// change them together.
constexpr const char* kBoundedNumber = "expected a number within ±1e6";
}  // namespace

// Keeps references to the JSON, the build and the node, which must all outlive the reader; the
// type name serves error messages only.
FieldReader::FieldReader(const nlohmann::json& fields, LayoutBuild& build, Node& node,
                         std::string type)
    : fields_(fields), build_(build), node_(node), type_(std::move(type)) {}

bool FieldReader::Has(const char* key) const {
  read_.emplace_back(key);
  return fields_.contains(key);
}

std::vector<std::string> FieldReader::UnreadFields() const {
  std::vector<std::string> unread;
  for (const auto& [key, value] : fields_.items()) {
    // The layout builder reads "type" itself, so it never passes through Has().
    if (key == "type") continue;
    bool seen = false;
    for (const auto& r : read_) seen = seen || r == key;
    if (!seen) unread.push_back(key);
  }
  return unread;
}

std::string FieldReader::Where() const {
  // The path below the layout's root, which is what an author sees in the file.
  std::string path;
  // Climbs from the node to the layout's root and stops there, so the temporary holder and the
  // scene above it stay out of the message.
  for (const Node* n = &node_; n; n = n->parent()) {
    path = path.empty() ? n->name() : n->name() + "/" + path;
    if (n == build_.root) break;
  }
  return build_.file + ": node \"" + path + "\": component " + type_;
}

void FieldReader::Fail(const char* key, const std::string& problem) const {
  throw LayoutError(Where() + ": field \"" + key + "\": " + problem);
}

// Call only after Has() has returned true: at() on a missing key throws a JSON exception, not a
// LayoutError.
const nlohmann::json& FieldReader::Get(const char* key,
                                       bool (nlohmann::json::*test)() const noexcept,
                                       const char* expected) {
  const auto& v = fields_.at(key);
  if (!(v.*test)()) Fail(key, std::string("expected ") + expected);
  return v;
}

void FieldReader::Bool(const char* key, bool& out) {
  if (Has(key)) out = Get(key, &nlohmann::json::is_boolean, "true or false").get<bool>();
}
void FieldReader::Int(const char* key, int& out) {
  if (!Has(key)) return;
  const auto& v = fields_.at(key);
  // A number written 2.0 is a JSON float and is refused, as is 3000000000, which does not fit.
  if (!IsIntNumber(v)) Fail(key, "expected an integer (32 bits)");
  out = v.get<int>();
}
void FieldReader::Float(const char* key, float& out) {
  if (!Has(key)) return;
  const auto& v = fields_.at(key);
  if (!IsBoundedNumber(v)) Fail(key, kBoundedNumber);
  out = v.get<float>();
}
void FieldReader::String(const char* key, std::string& out) {
  if (Has(key)) out = Get(key, &nlohmann::json::is_string, "a string").get<std::string>();
}

namespace {
// Both size limits are inclusive, and one unsuitable element rejects the whole array.
bool NumberArray(const nlohmann::json& v, size_t minSize, size_t maxSize) {
  if (!v.is_array() || v.size() < minSize || v.size() > maxSize) return false;
  for (const auto& e : v)
    if (!IsBoundedNumber(e)) return false;
  return true;
}
}  // namespace

void FieldReader::Vec2(const char* key, eng::Vec2& out) {
  if (!Has(key)) return;
  const auto& v = fields_.at(key);
  if (!NumberArray(v, 2, 2)) Fail(key, "expected [x, y] (numbers within ±1e6)");
  out = {v[0].get<float>(), v[1].get<float>()};
}

void FieldReader::Vec3(const char* key, eng::Vec3& out) {
  if (!Has(key)) return;
  const auto& v = fields_.at(key);
  if (!NumberArray(v, 2, 3)) Fail(key, "expected [x, y] or [x, y, z] (numbers within ±1e6)");
  // With two elements z keeps the component's own value: [3, 4] over a default of (0, 0, 5) gives
  // (3, 4, 5).
  out = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : out.z};
}

void FieldReader::Color(const char* key, eng::Color& out) {
  if (!Has(key)) return;
  const auto& v = fields_.at(key);
  if (v.is_string()) {
    if (auto c = eng::Color::FromHtml(v.get<std::string>())) {
      out = *c;
      return;
    }
    Fail(key, "\"" + v.get<std::string>() + "\" is not a colour");
  }
  if (!NumberArray(v, 3, 4)) Fail(key, "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
  // Three numbers mean an opaque colour, since alpha then becomes 1.
  out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
         v.size() > 3 ? v[3].get<float>() : 1.0f};
}

void FieldReader::Picture(const char* key, std::shared_ptr<eng::Picture>& out) {
  if (!Has(key)) return;
  const auto& v = fields_.at(key);
  // An explicit null clears a default picture, whereas an absent field keeps it.
  if (v.is_null()) {
    out = nullptr;
    return;
  }
  const bool wellFormed =
      v.is_string() || (v.is_object() && v.contains("thumb") && v.contains("name") &&
                        v["thumb"].is_string() && v["name"].is_string());
  if (!wellFormed) Fail(key, "expected \"Resource/path\" or {\"thumb\": ..., \"name\": ...}");
  const std::string where = Where() + ": field \"" + key + "\"";
  out = build_.pictures ? build_.pictures(v, where) : nullptr;
}

namespace {
// A node reference once the tree exists: "" is the node itself.
Node* ResolveRef(Node& self, const std::string& path, const std::string& where, const std::string& field) {
  Node* target = path.empty() ? &self : self.Find(path);
  if (!target) throw LayoutError(where + ": field \"" + field + "\": no node at \"" + path + "\"");
  return target;
}
}  // namespace

void FieldReader::NodeRef(const char* key, Node*& out) {
  // The lambda holds a reference to the caller's pointer and runs after this call returns, so
  // `out` must be a member of the component, not a local.
  NodeRef(key, [&out](Node* n) { out = n; });
}

void FieldReader::NodeRef(const char* key, std::function<void(Node*)> assign) {
  if (!Has(key)) return;
  const auto& v = fields_.at(key);
  // Null counts as a known field but queues nothing, so `assign` is never called and the default
  // stays.
  if (v.is_null()) return;
  if (!v.is_string()) Fail(key, "expected a node path relative to this node");
  Node* self = &node_;
  std::string path = v.get<std::string>();
  // Taken now because the reader is gone when the queue runs, and because the root is renamed with
  // "(Clone)" before then; the message keeps the name the layout gave.
  std::string where = Where();
  std::string field = key;
  build_.deferred.push_back([self, path, where, field, assign = std::move(assign)] {
    assign(ResolveRef(*self, path, where, field));
  });
}

void FieldReader::NodeRefs(const char* key, std::function<void(std::vector<Node*>)> assign) {
  if (!Has(key)) return;
  const auto& v = fields_.at(key);
  // Unlike a single reference, null is an error here; an empty list is valid and calls `assign`
  // with no nodes.
  if (!v.is_array()) Fail(key, "expected a list of node paths relative to this node");
  std::vector<std::string> paths;
  for (const auto& item : v) {
    if (!item.is_string()) Fail(key, "expected a list of node paths relative to this node");
    paths.push_back(item.get<std::string>());
  }
  Node* self = &node_;
  std::string where = Where();
  std::string field = key;
  build_.deferred.push_back([self, paths = std::move(paths), where, field, assign = std::move(assign)] {
    std::vector<Node*> targets;
    targets.reserve(paths.size());
    // Order and repeated paths are kept. One path that finds nothing throws before `assign` runs,
    // so the component never receives a partial list.
    for (const std::string& path : paths) targets.push_back(ResolveRef(*self, path, where, field));
    assign(std::move(targets));
  });
}

}  // namespace eng
