#pragma once
// Ending the application from game code (the exit panel's "Yes").
namespace orl {
void QuitApplication();
}
