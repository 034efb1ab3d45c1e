#pragma once
// Typed access to one component's fields in a layout. Every error names the
// layout file, the node path and the field, and throws LayoutError. Fields
// that are absent keep the component's defaults.
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/json_number.h"
#include "engine/assets/picture.h"
#include "engine/scene/math.h"

namespace eng {

class Node;

class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Collected while a layout is instantiated: references to other nodes are
// resolved once the whole tree exists.
struct LayoutBuild {
  std::string file;
  Node* root = nullptr;
  std::vector<std::function<void()>> deferred;
  std::function<std::shared_ptr<Picture>(const nlohmann::json&, const std::string& where)> pictures;
};

class FieldReader {
 public:
  FieldReader(const nlohmann::json& fields, LayoutBuild& build, Node& node, std::string type);

  // Also marks the field as known, so that misspelt fields can be reported.
  bool Has(const char* key) const;
  // Fields of the layout that the component never asked for.
  std::vector<std::string> UnreadFields() const;
  Node& node() const { return node_; }

  void Bool(const char* key, bool& out);
  void Int(const char* key, int& out);
  void Float(const char* key, float& out);
  void String(const char* key, std::string& out);
  void Vec2(const char* key, eng::Vec2& out);
  void Vec3(const char* key, eng::Vec3& out);
  // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1.
  void Color(const char* key, eng::Color& out);
  // "Sprite/x" (a resource picture) or {"thumb": "archive", "name": "picture"}.
  void Picture(const char* key, std::shared_ptr<eng::Picture>& out);
  // A node given by a slash path relative to this node ("" = this node),
  // resolved after the tree is built; a path that finds nothing is an error.
  void NodeRef(const char* key, Node*& out);
  void NodeRef(const char* key, std::function<void(Node*)> assign);
  // A list of such paths, in order; every one must find its node.
  void NodeRefs(const char* key, std::function<void(std::vector<Node*>)> assign);
  // An enum written as one of the given names or as its integer value.
  template <class E>
  void Enum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    if (!Has(key)) return;
    const auto& v = fields_.at(key);
    if (IsIntNumber(v)) {
      out = static_cast<E>(v.get<int>());
      return;
    }
    if (v.is_string())
      for (const auto& [name, value] : names)
        if (v.get<std::string>() == name) {
          out = value;
          return;
        }
    Fail(key, "expected one of the names of this field or an integer");
  }

  [[noreturn]] void Fail(const char* key, const std::string& problem) const;
  std::string Where() const;

 private:
  const nlohmann::json& Get(const char* key, bool (nlohmann::json::*test)() const noexcept,
                            const char* expected);

  const nlohmann::json& fields_;
  LayoutBuild& build_;
  Node& node_;
  std::string type_;
  mutable std::vector<std::string> read_;
};

}  // namespace eng
