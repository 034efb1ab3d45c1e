#pragma once
// A 1920x1080 screen with a main camera and one root canvas at scale 1, so
// canvas units equal screen pixels and canvas (0, 0) is the screen centre.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"

namespace eng::test {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::width = 1920;
    Screen::height = 1080;
    Scene::SetCurrent(&scene);
    Node* cam = scene.CreateNode("Main Camera");
    cam->AddComponent<Camera>();
    canvasNode = scene.CreateNode("Canvas");
    canvas = canvasNode->AddComponent<Canvas>();
    canvasNode->AddComponent<CanvasScaler>();
  }
  void TearDown() override {
    for (size_t i = scene.root().childCount(); i > 0; --i) scene.Destroy(scene.root().child(i - 1));
    scene.ReleaseDestroyed();
    Scene::SetCurrent(nullptr);
  }

  // A node of `size` whose centre is at canvas point `centre` (relative to the screen centre).
  Node* Box(Node* parent, const std::string& name, Vec2 centre, Vec2 size) {
    Node* n = parent->CreateChild(name);
    n->rect().SetSizeDelta(size);
    n->rect().SetAnchoredPosition(centre);
    return n;
  }
  Image* ImageBox(Node* parent, const std::string& name, Vec2 centre, Vec2 size) {
    return Box(parent, name, centre, size)->AddComponent<Image>();
  }
  static Vec2 ScreenOf(Vec2 canvasPoint) { return {960 + canvasPoint.x, 540 + canvasPoint.y}; }

  Scene scene;
  Node* canvasNode = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace eng::test
