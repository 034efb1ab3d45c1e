#pragma once
// The one live instance of a screen or scene component that other code
// reaches ("the open dress screen"): set when it is made, read as null once
// it is gone, because the slot holds a weak handle.
#include "engine/scene/object.h"

namespace orl {

template <class T>
class InstanceSlot {
 public:
  static T* Get() { return slot_.Get(); }
  static void Set(T* instance) { slot_ = instance; }

 private:
  inline static eng::Handle<T> slot_;
};

}  // namespace orl
