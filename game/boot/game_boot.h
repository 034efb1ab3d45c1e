#pragma once
// Brings the game into a scene: registers the components layouts may name,
// points persistence at the data directory, creates the main camera and
// instantiates the game scene, whose root component starts everything else.
#include <string>

namespace eng {
class Scene;
}

namespace orl {

inline constexpr const char* kMainScene = "Scenes/Main";

// Forgets every process-wide registry of the game (the next use builds fresh
// ones); tests run one game after another in one process.
void ResetGameState();
// Throws eng::LayoutError when the scene layout is broken.
void BootGame(eng::Scene& scene, const std::string& sceneLayout = kMainScene);

}  // namespace orl
