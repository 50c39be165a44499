#include "game/countdown.h"

#include <cmath>

namespace game {

namespace {

constexpr double seconds_per_day = 86400;

// Both clock readings are whole milliseconds, so the difference is one too, less the error of
// the floating-point arithmetic: taking it to the nearest millisecond removes that error.
long double to_whole_milliseconds(long double seconds) {
  return std::roundl(seconds * 1000) / 1000;
}

}  // namespace

long double seconds_until_time_out(double time_out_at, double clock_seconds, double time_limit) {
  double remaining = time_out_at - clock_seconds;
  // Compared in whole milliseconds: (c + 1800) - c can come out a hair above 1800 in double
  // precision, which must not read as midnight.
  if (std::llround(remaining * 1000) > std::llround(time_limit * 1000)) {
    remaining -= seconds_per_day;
  }
  return remaining;
}

float whole_minutes(long double remaining_seconds) {
  return static_cast<float>(std::floor(to_whole_milliseconds(remaining_seconds) / 60));
}

float seconds_past_minutes(long double remaining_seconds, float clock_minutes) {
  return static_cast<float>(to_whole_milliseconds(remaining_seconds) -
                            60 * static_cast<long double>(clock_minutes));
}

}  // namespace game
