#pragma once
// The engine's demo scene, shown until the game boots in its place: Chinese
// and Latin text, tinted and rotated pictures, a nine-sliced panel, a button
// that counts clicks and a clipped scrolling list. Its paths:
//   Canvas/Title, Canvas/Shapes/Shape[0..2], Canvas/Panel, Canvas/Button,
//   Canvas/Button/Label, Canvas/List, Canvas/List/Content/Row[N]/Label
namespace eng {
class Scene;
}

namespace demo {

void BuildDemoScene(eng::Scene& scene);

}  // namespace demo
