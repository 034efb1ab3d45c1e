#pragma once
// Makes components by type name with their serialized fields, so that layouts
// can hold engine widgets and the game's own components alike. Modules
// register their types explicitly at start-up (static libraries drop
// self-registering globals).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/field_reader.h"
#include "engine/scene/component.h"

namespace eng {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>(FieldReader&)>;

  // `read` fills the new component from its layout fields.
  template <class T>
  static void Register(std::string name, std::function<void(T&, FieldReader&)> read = {}) {
    RegisterFactory(std::move(name), [read = std::move(read)](FieldReader& fields) {
      auto component = std::make_unique<T>();
      if (read) read(*component, fields);
      return std::unique_ptr<Component>(std::move(component));
    });
  }
  static void RegisterFactory(std::string name, Factory factory);
  static bool Has(std::string_view name);
  // Null when the type is unknown; field errors throw LayoutError.
  static std::unique_ptr<Component> Create(std::string_view name, FieldReader& fields);
};

}  // namespace eng
