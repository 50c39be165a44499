#pragma once
// The housekeeping thread's schedule: it sleeps 15 and then 1 milliseconds, then runs
// ConsoleControl::housekeeping_pass. The headless console runs its passes on the same schedule.

namespace console {

inline constexpr int housekeeping_first_sleep_ms = 15;
inline constexpr int housekeeping_second_sleep_ms = 1;
inline constexpr int housekeeping_period_ms =
    housekeeping_first_sleep_ms + housekeeping_second_sleep_ms;

}  // namespace console
