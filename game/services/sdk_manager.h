#pragma once
// Creates the advertising implementation and installs it (start-up step 1).
#include "game/base/singleton.h"

namespace orl {

class SDKManager : public SingleTon<SDKManager> {
 public:
  void Init();
};

}  // namespace orl
