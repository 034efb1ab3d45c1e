#pragma once
// The local wall clock: the date and time where the player is. Daily limits
// key on its calendar date; tests install a clock of their own to set it.
//
//   const std::tm now = orl::LocalClock::Current().Now();
//   orl::LocalClock::Install(&myClock);   // until Install(nullptr)
#include <ctime>

namespace orl {

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  // The local time now (std::tm fields as localtime gives them).
  virtual std::tm Now() const = 0;

  // The installed clock; the system's local time until one is installed.
  static const LocalClock& Current();
  // Installs `clock` (not owned, it must outlive its use); null puts the system's clock back.
  static void Install(const LocalClock* clock);
};

}  // namespace orl
