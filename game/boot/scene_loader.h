#pragma once
// The game has one scene; loading it again rebuilds it from its layout at the
// end of the frame (the boot installs how).
#include <functional>
#include <string>

namespace orl {

void SetSceneLoader(std::function<void(const std::string&)> loader);
void LoadScene(const std::string& name);

}  // namespace orl
