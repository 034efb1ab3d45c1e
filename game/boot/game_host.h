#pragma once
// Puts the game on an application host: preferences reach the disk at the
// end of every frame that changed them, on focus loss and on quit; then the
// game scene boots.
namespace eng {
class AppHost;
}

namespace orl {

void AttachGameToHost(eng::AppHost& host);

}  // namespace orl
