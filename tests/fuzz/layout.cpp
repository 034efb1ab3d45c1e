// libFuzzer target: arbitrary text loaded as a layout naming the game's own
// components, with the built content behind its pictures. Only LayoutError may
// come out of loading; a crash, a hang, another exception or a sanitizer report
// is a fault. A layout that loads must also build a copy.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/layout.h"
#include "engine/assets/resources.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/boot/component_registration.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::SetLogSink([](eng::LogLevel, std::string_view) {});
  eng::Resources::SetContentRoot(ORLAINE_CONTENT_DIR);
  orl::RegisterGameComponents();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto layout = eng::Layouts::Parse(text, "Fuzz/Layout");
    // Under an inactive holder: built and resolved, but no component wakes.
    eng::Scene scene;
    eng::Node* holder = scene.CreateNode("holder");
    holder->SetActive(false);
    eng::Layouts::Instantiate(*layout, *holder);
  } catch (const eng::LayoutError&) {
  }
  return 0;
}
