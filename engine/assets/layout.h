#pragma once
// Layouts: scene trees stored as JSON under the content resources and found
// by resource path ("Panel/DressPanel" -> Panel/DressPanel.layout.json).
// The format is documented in docs/layout-format.md.
//
// A layout is checked completely when it is loaded (JSON, node fields,
// component types and their fields), so a broken layout fails once, with a
// message naming the file and the place, and never half-builds a screen.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/field_reader.h"

namespace eng {

class Node;

struct LayoutTemplate {
  std::string path;  // resource path it was loaded from
  std::string name;  // the root's name; instances are named name + "(Clone)"
  nlohmann::json root;
  // The pictures it names, found once while it was checked and kept for as
  // long as the template is, so that copies do not decode them again.
  std::vector<std::shared_ptr<Picture>> pictures;
};

class Layouts {
 public:
  // Throws LayoutError when the file is missing or malformed.
  static std::shared_ptr<const LayoutTemplate> Load(std::string_view resourcePath);
  // Parses and checks a layout given as text (`file` names it in errors).
  static std::shared_ptr<const LayoutTemplate> Parse(std::string_view text, std::string file);

  // Builds a copy under `parent` (appended last). Components wake up (Awake,
  // OnEnable) after the whole tree exists and every reference is resolved.
  static Node* Instantiate(const LayoutTemplate& layout, Node& parent);
};

}  // namespace eng
