#pragma once
// The time left until the deadline, and the minutes and seconds the countdown on row 2 shows.

namespace game {

// Seconds from the clock reading `clock_seconds` to `time_out_at`, both in seconds since local
// midnight; 0 or less once the deadline has passed. The clock starts again from 0 at midnight
// while the deadline may lie past 86,400, so a difference of more than `time_limit` means the
// clock has passed midnight since play began, and a day is taken off.
long double seconds_until_time_out(double time_out_at, double clock_seconds, double time_limit);

// The whole minutes in the remaining time taken to the nearest millisecond.
float whole_minutes(long double remaining_seconds);
// The seconds left after `clock_minutes` whole minutes, to the millisecond.
float seconds_past_minutes(long double remaining_seconds, float clock_minutes);

}  // namespace game
