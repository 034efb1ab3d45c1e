#pragma once
// Registers the dress-up screen's components under the names layouts use:
// DressRole, RoleItem, ColorPanel, CustomColor.
namespace orl {
void RegisterDressComponents();
}
