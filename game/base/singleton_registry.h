#pragma once
// Every SingleTon slot that has held an instance, so that they are emptied by
// one call rather than by hand-kept lists: all of them when a test starts the
// game afresh, and those that live with the scene when the scene reloads.
#include <vector>

namespace orl {

enum class SingletonLife {
  Process,  // kept until the process ends
  Scene,    // emptied when the game scene is loaded again
};

class SingletonRegistry {
 public:
  using ResetFn = void (*)();

  // Called by SingleTon<T> once per T, when its first instance is made.
  static void Add(ResetFn reset, SingletonLife life);
  // Empties every slot, the most recently added first; the next read of each
  // builds a fresh instance.
  static void ResetAll();
  // Empties the slots of the singletons that live with the scene.
  static void ResetScene();

 private:
  struct Entry {
    ResetFn reset;
    SingletonLife life;
  };
  static std::vector<Entry>& Entries();
  static void Reset(bool sceneOnly);
};

}  // namespace orl
