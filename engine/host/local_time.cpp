/*
 * Splits the system clock into local calendar fields with the reentrant localtime_r.
 */
#include "engine/host/local_time.h"

namespace eng {

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace eng
