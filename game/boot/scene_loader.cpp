/*
 * Keeps one replaceable loader function in a function-local static, created on first use, and
 * forwards scene names to it; until one is installed, a request only logs an error.
 */
#include "game/boot/scene_loader.h"

#include "engine/scene/log.h"

namespace orl {
namespace {
std::function<void(const std::string&)>& Loader() {
  static std::function<void(const std::string&)> loader;
  return loader;
}
}  // namespace

void SetSceneLoader(std::function<void(const std::string&)> loader) { Loader() = std::move(loader); }

void LoadScene(const std::string& name) {
  if (Loader()) Loader()(name);
  else eng::LogError("no scene loader installed for \"" + name + "\"");
}

}  // namespace orl
