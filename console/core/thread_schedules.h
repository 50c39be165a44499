#pragma once
// The schedules of the console's service threads.
//
// The housekeeping thread's pass: it sleeps 15 and then 1 milliseconds, then runs
// ConsoleControl::housekeeping_pass. The headless console runs its passes on the same schedule.
//
// The window thread's redraw timer: it asks for a redraw, sleeps 4 milliseconds and fires again
// 12 milliseconds later, the first time 8 milliseconds after the window opens: about 60 redraws
// a second.

namespace console {

inline constexpr int housekeeping_first_sleep_ms = 15;
inline constexpr int housekeeping_second_sleep_ms = 1;
inline constexpr int housekeeping_period_ms =
    housekeeping_first_sleep_ms + housekeeping_second_sleep_ms;

inline constexpr unsigned redraw_first_delay_ms = 8;
inline constexpr int redraw_sleep_ms = 4;
inline constexpr unsigned redraw_delay_ms = 12;

}  // namespace console
