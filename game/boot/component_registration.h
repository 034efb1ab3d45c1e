#pragma once
// Registers every component type that layouts may name, by its type name:
// the engine's widgets and the game's own components of every screen.
namespace orl {

void RegisterGameComponents();

}  // namespace orl
