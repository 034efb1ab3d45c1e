#pragma once
// Registers every UI widget with the component registry under its type name,
// with the fields layouts may set (see docs/ui.md). Call once at start-up.
namespace eng {

void RegisterUiComponents();

}  // namespace eng
