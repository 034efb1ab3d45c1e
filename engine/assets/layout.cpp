/*
 * Turns layout JSON into node trees and checks it on the way. Parse() reads the text, with
 * ParsePlace following the reader so that syntax errors can name a node, then runs BuildTree()
 * once in a scratch scene; Instantiate() runs the same BuildTree() under a real parent, so both
 * apply the same checks. BuildTree() lets Builder create nodes and components below an inactive
 * holder, then runs the deferred node references, sets the root's active flag and moves the root
 * to its parent. Errors leave as LayoutError after the partial tree has been handed to Destroy().
 */
#include "engine/assets/layout.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/assets/component_registry.h"
#include "engine/assets/json_number.h"
#include "engine/assets/picture_archive.h"
#include "engine/assets/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

// The complete set of node fields: a key outside it is refused, so a new field needs an entry here
// as well as code in Build().
constexpr const char* kNodeKeys[] = {"name", "active", "anchorMin", "anchorMax", "pivot", "pos",
                                     "size", "scale", "rotation", "z", "components", "children"};
// Bounds the recursion of Build(). The root is depth 0, so a node at depth 64 still builds and one
// at 65 is refused; the error text spells out 64 separately.
constexpr int kMaxDepth = 64;

// Expects a reference whose form FieldReader::Picture has already checked: either a string, or an
// object with string "thumb" and "name". Never returns null; a picture that is not found throws.
std::shared_ptr<Picture> ResolvePicture(const nlohmann::json& ref, const std::string& where) {
  if (ref.is_string()) {
    auto picture = Resources::LoadPictureDeferred(ref.get<std::string>());
    if (!picture) throw LayoutError(where + ": no picture \"" + ref.get<std::string>() + "\"");
    return picture;
  }
  // Thumbnail archives stay open for the run: layouts use a few small ones.
  static std::map<std::string, std::unique_ptr<PictureArchive>> archives;
  std::string key = ref["thumb"].get<std::string>();
  // A plain name, so that the archive is one of thumb/ and never a file elsewhere.
  const bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
  if (!plain) throw LayoutError(where + ": \"" + key + "\" is no thumbnail archive name (letters, digits, _ and -)");
  // Lowercased before the lookup, so "Icons_A" and "icons_a" share one open archive,
  // thumb/icons_a.bytes.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  auto found = archives.find(key);
  if (found == archives.end()) {
    // A failed open is not remembered, so the next reference to that name tries the file again.
    auto opened = PictureArchive::Open(Resources::StreamingAssetsDir() / "thumb" / (key + ".bytes"));
    if (opened) found = archives.emplace(key, std::move(opened)).first;  // only archives that exist are kept
  }
  auto picture = found != archives.end() ? found->second->Get(ref["name"].get<std::string>()) : nullptr;
  if (!picture)
    throw LayoutError(where + ": no picture \"" + ref["name"].get<std::string>() +
                      "\" in archive \"thumb/" + key + "\"");
  return picture;
}

class Builder {
 public:
  explicit Builder(LayoutBuild& build) : build_(build) {}

  // Creates one node with its components, then recurses into its children. `path` is the node's
  // place in the layout, used in errors, and its last part is the fallback name.
  Node* Build(const nlohmann::json& j, Node& parent, const std::string& path, int depth) {
    if (depth > kMaxDepth) throw LayoutError(build_.file + ": nodes nested deeper than 64");
    if (!j.is_object()) throw LayoutError(build_.file + ": \"" + path + "\": a node must be an object");
    // Keys are checked before the node is created, so a misspelt one is reported instead of being
    // ignored.
    for (const auto& item : j.items()) {
      const std::string& key = item.key();
      if (std::find_if(std::begin(kNodeKeys), std::end(kNodeKeys),
                       [&key](const char* k) { return key == k; }) == std::end(kNodeKeys))
        Fail(path, "unknown node field \"" + key + "\"");
    }

    // Without a slash rfind() gives npos, and adding 1 wraps to 0, so the whole path is taken. For
    // "Panel/#2" the name is "#2".
    std::string name = path.substr(path.rfind('/') + 1);
    if (j.contains("name")) {
      if (!j["name"].is_string()) Fail(path, "\"name\" must be a string");
      name = j["name"].get<std::string>();
    }
    Node* node = parent.CreateChild(name);
    // Set as soon as the first node exists: error paths stop at this node, and BuildTree() needs
    // it to clean up if a later step throws.
    if (!build_.root) build_.root = node;
    const std::string here = path.empty() ? name : path;

    auto& rect = node->rect();
    // An absent key falls back to the rect's current value, so a new node's defaults are written
    // back unchanged.
    rect.SetAnchorMin(Vec2Of(j, "anchorMin", here, rect.anchorMin()));
    rect.SetAnchorMax(Vec2Of(j, "anchorMax", here, rect.anchorMax()));
    rect.SetPivot(Vec2Of(j, "pivot", here, rect.pivot()));
    rect.SetSizeDelta(Vec2Of(j, "size", here, rect.sizeDelta()));
    rect.SetAnchoredPosition(Vec2Of(j, "pos", here, rect.anchoredPosition()));
    if (j.contains("scale")) {
      const auto& s = j["scale"];
      // A single number scales x and y alike: 2 gives (2, 2, 1), while [2, 3] gives (2, 3, 1).
      if (s.is_number()) rect.SetLocalScale({NumberOf(j, "scale", here), NumberOf(j, "scale", here), 1});
      else rect.SetLocalScale({Vec2Of(j, "scale", here, {1, 1}), 1});
    }
    if (j.contains("rotation")) rect.SetLocalRotationZ(NumberOf(j, "rotation", here));
    if (j.contains("z")) {
      // Read back after anchors, size and position have been applied, so that setting z keeps the
      // x and y they produced.
      Vec3 p = rect.localPosition();
      rect.SetLocalPosition({p.x, p.y, NumberOf(j, "z", here)});
    }
    if (j.contains("active")) {
      if (!j["active"].is_boolean()) Fail(here, "\"active\" must be true or false");
      // The root keeps its flag aside until the whole tree is built.
      if (node != build_.root) node->SetActive(j["active"].get<bool>());
    }

    if (j.contains("components")) {
      const auto& list = j["components"];
      if (!list.is_array()) Fail(here, "\"components\" must be an array");
      // Components are made before this node's children exist, which is one reason node references
      // have to wait in the deferred list.
      for (const auto& c : list) AddComponent(*node, c, here);
    }
    if (j.contains("children")) {
      const auto& list = j["children"];
      if (!list.is_array()) Fail(here, "\"children\" must be an array");
      for (size_t i = 0; i < list.size(); ++i) {
        // The name is looked up ahead of the recursion so that errors inside the child can cite
        // it. An unnamed third child of Panel becomes "Panel/#2"; a name that is not a string also
        // gets the index here and is then refused by Build().
        std::string childName = list[i].is_object() && list[i].contains("name") && list[i]["name"].is_string()
                                    ? list[i]["name"].get<std::string>()
                                    : "#" + std::to_string(i);
        Build(list[i], *node, here + "/" + childName, depth + 1);
      }
    }
    return node;
  }

 private:
  [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
    throw LayoutError(build_.file + ": node \"" + path + "\": " + problem);
  }

  // The key must be present, since operator[] on a const JSON object does not allow a missing one;
  // callers test contains() first.
  float NumberOf(const nlohmann::json& j, const char* key, const std::string& path) const {
    if (!IsBoundedNumber(j[key])) Fail(path, std::string("\"") + key + "\" must be a number within ±1e6");
    return j[key].get<float>();
  }

  Vec2 Vec2Of(const nlohmann::json& j, const char* key, const std::string& path, Vec2 fallback) const {
    if (!j.contains(key)) return fallback;
    const auto& v = j[key];
    if (!v.is_array() || v.size() != 2 || !IsBoundedNumber(v[0]) || !IsBoundedNumber(v[1]))
      Fail(path, std::string("\"") + key + "\" must be [x, y], numbers within ±1e6");
    return {v[0].get<float>(), v[1].get<float>()};
  }

  // Makes one component from its JSON and attaches it only when every field has been accepted.
  void AddComponent(Node& node, const nlohmann::json& c, const std::string& path) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      Fail(path, "a component must be an object with a \"type\"");
    const std::string type = c["type"].get<std::string>();
    if (!ComponentRegistry::Has(type)) Fail(path, "unknown component type \"" + type + "\"");
    FieldReader fields(c, build_, node, type);
    auto component = ComponentRegistry::Create(type, fields);
    // Can be asked only after Create(), because the factory's reads are what mark fields as known.
    // A type registered without a `read` function therefore accepts no field but "type".
    if (auto unread = fields.UnreadFields(); !unread.empty())
      throw LayoutError(fields.Where() + ": unknown field \"" + unread.front() + "\"");
    node.AttachComponent(std::move(component));
  }

  LayoutBuild& build_;
};

// Shared by the check in Parse() and by Instantiate(). With `keepPictures` it also collects each
// picture it resolves, one entry per reference, repeats included.
Node* BuildTree(const LayoutTemplate& layout, Node& parent,
                std::vector<std::shared_ptr<Picture>>* keepPictures = nullptr) {
  LayoutBuild build;
  build.file = layout.path;
  build.pictures = ResolvePicture;
  if (keepPictures)
    build.pictures = [keepPictures](const nlohmann::json& ref, const std::string& where) {
      auto picture = ResolvePicture(ref, where);
      keepPictures->push_back(picture);
      return picture;
    };
  Builder builder(build);
  Node* root = nullptr;
  try {
    // Built inactive, so that nothing wakes before references are resolved.
    Node* holder = parent.CreateChild("(building)");
    holder->SetActive(false);
    root = builder.Build(layout.root, *holder, layout.name, 0);
    // Renamed only after Build(), so errors raised while building show the layout's own name.
    root->SetName(layout.name + "(Clone)");
    for (auto& resolve : build.deferred) resolve();
    // Build() has already verified that "active" is a boolean, so get() cannot throw here; an
    // absent flag means active.
    const bool active = !layout.root.contains("active") || layout.root["active"].get<bool>();
    // The flag is set while the root still sits under the inactive holder; the move to the real
    // parent is what lets the tree become active, with its references already in place.
    root->SetActive(active);
    root->SetParent(&parent, false);
    parent.scene().Destroy(holder);
    return root;
  } catch (...) {
    // Uses build.root because the local `root` is still null when Build() throws. It stays null if
    // the failure came before the first node, and then only the holder is left to remove.
    if (build.root) build.root->SetParent(&parent, false);
    if (build.root) parent.scene().Destroy(build.root);
    if (Node* holder = parent.FindChild("(building)")) parent.scene().Destroy(holder);
    throw;
  }
}

// Where the JSON reader is in the node tree, so that a value it refuses (a
// syntax error, a number beyond a double's range) is reported at its node and field.
class ParsePlace {
 public:
  // Parser callback that keeps a stack of the objects and arrays now open. A failed parse sends no
  // closing events for them, so the stack still shows where the reader stopped. Returning true
  // keeps every value in the result.
  bool Note(nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start: {
        Level level;
        level.array = event == Event::array_start;
        if (!levels_.empty()) {
          Level& parent = levels_.back();
          // Indexes start at -1 and advance as an element begins, so the first object or array in
          // a list is number 0.
          if (parent.array) ++parent.index;
          level.node = !level.array && (parent.array && parent.key == "children");
          // An array remembers the field that holds it, which is how its elements are recognised
          // as nodes when that field is "children". An array directly inside another array gets no
          // key.
          if (level.array && !parent.array) level.key = parent.key;
        } else {
          level.node = !level.array;
        }
        levels_.push_back(std::move(level));
        break;
      }
      case Event::object_end:
      case Event::array_end:
        if (!levels_.empty()) levels_.pop_back();
        break;
      case Event::key:
        if (!levels_.empty()) levels_.back().key = parsed.get<std::string>();
        break;
      case Event::value:
        if (levels_.empty()) break;
        if (levels_.back().array) ++levels_.back().index;
        else if (levels_.back().node && levels_.back().key == "name" && parsed.is_string())
          levels_.back().name = parsed.get<std::string>();
        break;
    }
    return true;
  }

  // ": node \"Root/child\": field \"size\"", as far as the reader got.
  std::string Describe(const std::string& rootName) const {
    std::string node, field;
    for (size_t i = 0; i < levels_.size(); ++i) {
      const Level& level = levels_[i];
      if (level.node) {
        // A node whose "name" has not been read yet goes by its index, or by the file's stem if it
        // is the root.
        const std::string own = !level.name.empty() ? level.name
                                : i == 0        ? rootName
                                                : "#" + std::to_string(levels_[i - 1].index);
        node = node.empty() ? own : node + "/" + own;
        field = level.key;
      } else if (!node.empty() && !level.array) {
        field += "/#" + std::to_string(levels_[i - 1].index) + "/" + level.key;
      }
    }
    if (node.empty()) return "";
    return ": node \"" + node + "\"" + (field.empty() ? "" : ": field \"" + field + "\"");
  }

 private:
  struct Level {
    bool array = false;
    bool node = false;  // the root object or an element of a "children" array
    int index = -1;     // an array's element being read
    std::string key;    // an object's field being read (for an array: the field it is)
    std::string name;   // a node's "name", once read
  };
  std::vector<Level> levels_;
};

// Cuts at the first dot, so "Panel/Dress.layout.json" gives "Dress", and a resource path without
// an extension gives its last part.
std::string FileStem(const std::string& path) {
  std::string name = path.substr(path.rfind('/') + 1);
  if (const size_t dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

}  // namespace

// Returns a template only if the text parses and a full trial build succeeds; every failure on the
// way throws, so callers never hold an unchecked one.
std::shared_ptr<const LayoutTemplate> Layouts::Parse(std::string_view text, std::string file) {
  auto layout = std::make_shared<LayoutTemplate>();
  layout->path = std::move(file);
  ParsePlace place;
  try {
    layout->root = nlohmann::json::parse(
        text.begin(), text.end(),
        [&place](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) { return place.Note(event, parsed); });
  } catch (const nlohmann::json::parse_error& e) {
    throw LayoutError(layout->path + place.Describe(FileStem(layout->path)) + ": not valid JSON at byte " +
                      std::to_string(e.byte) + ": " + e.what());
  } catch (const nlohmann::json::exception& e) {
    throw LayoutError(layout->path + place.Describe(FileStem(layout->path)) + ": " + e.what());
  }
  if (!layout->root.is_object()) throw LayoutError(layout->path + ": the root must be a node object");
  // Needed before the trial build, which uses it as the root's path in errors. A "name" that is
  // not a string is passed over here and refused by Build().
  layout->name = FileStem(layout->path);
  if (layout->root.contains("name") && layout->root["name"].is_string())
    layout->name = layout->root["name"].get<std::string>();

  // Build it once into a scratch scene: every field and reference is checked now.
  Scene scratch;
  Node* holder = scratch.CreateNode("check");
  // Inactive, so components made for the check never wake. The scratch scene goes away on return,
  // while the pictures found stay with the template.
  holder->SetActive(false);
  BuildTree(*layout, *holder, &layout->pictures);
  return layout;
}

// Nothing is cached here: each call reads, parses and trial-builds the layout again, so hold on to
// the returned template to make several copies.
std::shared_ptr<const LayoutTemplate> Layouts::Load(std::string_view resourcePath) {
  auto text = Resources::LoadLayoutText(resourcePath);
  if (!text) throw LayoutError(std::string(resourcePath) + ": no such layout");
  return Parse(*text, std::string(resourcePath));
}

// Reads the template's JSON afresh for every copy, so copies share no nodes or components, and the
// template is left unchanged.
Node* Layouts::Instantiate(const LayoutTemplate& layout, Node& parent) {
  return BuildTree(layout, parent);
}

}  // namespace eng
