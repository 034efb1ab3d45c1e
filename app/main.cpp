// orlaine: the game's executable. The window host and play-script driver
// attach here as they land.
#include <cstdio>

int main() {
  std::puts("orlaine: the game host is not built yet");
  return 0;
}
