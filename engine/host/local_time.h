#pragma once
// The calendar date and time on the player's clock, in the local time zone.
#include <ctime>

namespace eng {

std::tm LocalTimeNow();

}  // namespace eng
