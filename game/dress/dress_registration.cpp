/*
 * Ties four component classes to the names that layouts use for them.
 */
#include "game/dress/dress_registration.h"

#include "engine/assets/component_registry.h"
#include "game/dress/color_panel.h"
#include "game/dress/custom_color.h"
#include "game/dress/dress_role.h"
#include "game/doll/role_item.h"

namespace orl {

void RegisterDressComponents() {
  // Makes repeat calls harmless: only the first one reaches the registry, so each name is
  // registered once.
  static bool done = false;
  if (done) return;
  done = true;
  eng::ComponentRegistry::Register<DressRole>("DressRole");
  eng::ComponentRegistry::Register<RoleItem>("RoleItem");
  eng::ComponentRegistry::Register<ColorPanel>("ColorPanel");
  eng::ComponentRegistry::Register<CustomColor>("CustomColor");
}

}  // namespace orl
