#pragma once
// A headless host with a 400x200 screen and one canvas of the same size in
// layout units, plus helpers to put buttons and panels on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/host/app/app_host.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace eng::test {

class HeadlessAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppOptions o;
    o.headless = true;
    o.width = 400;
    o.height = 200;
    o.virtualClock = true;
    host_ = std::make_unique<AppHost>(o);
    ASSERT_TRUE(host_->Init()) << host_->error();
    canvas_ = host_->scene().CreateNode("Canvas");
    canvas_->AddComponent<Canvas>();
  }
  void TearDown() override { host_.reset(); }

  // A node with an image at anchored position `pos` (from the canvas centre).
  Node* Panel(Node* parent, const std::string& name, Vec2 pos, Vec2 size, Color color = {1, 1, 1, 1}) {
    Node* n = parent->CreateChild(name);
    n->rect().SetAnchoredPosition(pos);
    n->rect().SetSizeDelta(size);
    n->AddComponent<Image>()->color = color;
    return n;
  }
  // A button that counts its clicks in `clicks`.
  Node* ButtonNode(Node* parent, const std::string& name, Vec2 pos, int& clicks) {
    Node* n = Panel(parent, name, pos, {60, 30});
    n->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    return n;
  }

  std::unique_ptr<AppHost> host_;
  Node* canvas_ = nullptr;
};

}  // namespace eng::test
