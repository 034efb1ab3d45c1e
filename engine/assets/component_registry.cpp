/*
 * Keeps one process-wide table from type name to factory, filled by registration and read whenever
 * a component is made by name.
 */
#include "engine/assets/component_registry.h"

#include <map>

namespace eng {
namespace {
// Built on the first call, so registration does not depend on the order of static initialisation.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
  return factories;
}
}  // namespace

void ComponentRegistry::RegisterFactory(std::string name, Factory factory) {
  // A second registration under the same name replaces the first.
  Factories()[std::move(name)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view name) { return Factories().contains(name); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name, FieldReader& fields) {
  auto it = Factories().find(name);
  if (it == Factories().end()) return nullptr;
  return it->second(fields);
}

}  // namespace eng
