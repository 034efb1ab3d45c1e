/*
 * Serves the installed clock, or a constant system clock while the pointer is null; Now reads the
 * time at each call through localtime_r into its own struct.
 */
#include "game/base/local_clock.h"

namespace orl {

namespace {

class SystemLocalClock final : public LocalClock {
 public:
  std::tm Now() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
  }
};

const SystemLocalClock kSystemClock;
const LocalClock* installed = nullptr;

}  // namespace

const LocalClock& LocalClock::Current() { return installed ? *installed : kSystemClock; }

void LocalClock::Install(const LocalClock* clock) { installed = clock; }

}  // namespace orl
