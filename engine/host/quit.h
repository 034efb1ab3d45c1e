#pragma once
// Asks the application host to end the run after the current frame, as the
// window's close button does.
namespace eng {
void RequestApplicationQuit();
}
