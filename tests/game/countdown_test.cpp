// The time left and the countdown's minutes and seconds, for clock readings at any moment of
// the day: the readings are whole milliseconds, but their differences carry rounding errors.

#include "game/countdown.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace game {
namespace {

constexpr double time_limit = 1800;
constexpr std::int64_t milliseconds_per_day = 86'400'000;

// The clock's reading of a millisecond of the day, as the console gives it with the step 0.001.
double reading(std::int64_t ms_of_day) {
  return static_cast<double>(ms_of_day % milliseconds_per_day) / 1000;
}

struct Shown {
  float minutes;
  float seconds;
};

Shown countdown(std::int64_t start_ms, std::int64_t now_ms) {
  const long double remaining =
      seconds_until_time_out(reading(start_ms) + time_limit, reading(now_ms), time_limit);
  const float minutes = whole_minutes(remaining);
  return {minutes, seconds_past_minutes(remaining, minutes)};
}

TEST(Countdown, FirstFramesShowTheWholeTimeLimitWhateverTheStartMillisecond) {
  // Starts whose difference (c + 1800) - c is not exactly 1800 in double precision.
  for (const std::int64_t start : {248'253, 30'968'001, 64'000'002, 86'399'999, 85'000'500, 248'252,
                                   36'000'000, 0, 86'398'000}) {
    const Shown same = countdown(start, start);
    EXPECT_EQ(same.minutes, 30) << "start " << start << " ms, first frame in the same ms";
    EXPECT_EQ(same.seconds, 0) << "start " << start;
    const Shown later = countdown(start, start + 1);
    EXPECT_EQ(later.minutes, 29) << "start " << start << " ms, first frame 1 ms later";
    EXPECT_EQ(later.seconds, 59.999f) << "start " << start;
  }
}

TEST(Countdown, NoStartMillisecondOfTheDayReadsAsMidnight) {
  for (std::int64_t start = 0; start < milliseconds_per_day; ++start) {
    const double time_out_at = reading(start) + time_limit;
    for (const std::int64_t elapsed : {0, 1}) {
      // Checked without an assertion per case: the day has 86.4 million of them.
      if (seconds_until_time_out(time_out_at, reading(start + elapsed), time_limit) > 1799.9) {
        continue;
      }
      FAIL() << "start " << start << " ms, first frame " << elapsed << " ms later";
    }
  }
}

TEST(Countdown, TheDeadlineHoldsAcrossMidnight) {
  struct Case {
    std::int64_t start_ms;
    std::int64_t elapsed_ms;
    bool time_left;
  };
  for (const Case& c : {Case{86'399'999, 1, true}, Case{86'399'999, 1'799'999, true},
                        Case{86'399'999, 1'800'000, false}, Case{85'000'500, 1'399'500, true},
                        Case{85'000'500, 1'800'000, false}, Case{85'000'500, 1'800'001, false},
                        Case{36'000'000, 1'800'000, false}, Case{36'000'000, 7'200'000, false}}) {
    const long double remaining = seconds_until_time_out(
        reading(c.start_ms) + time_limit, reading(c.start_ms + c.elapsed_ms), time_limit);
    EXPECT_EQ(remaining > 0, c.time_left) << c.start_ms << " ms + " << c.elapsed_ms << " ms";
    EXPECT_LE(remaining, time_limit) << "never about a day more";
  }
}

TEST(Countdown, WorkedExamplesForStartsThatCarryMilliseconds) {
  struct Case {
    std::int64_t remaining_ms;
    float minutes;
    float seconds;
  };
  const Case cases[] = {{1'800'000, 30, 0}, {1'799'967, 29, 59.967f}, {1'745'250, 29, 5.25f},
                        {120'000, 2, 0},    {119'600, 1, 59.6f},      {250, 0, 0.25f}};
  // Starts a little apart all over the day, among them 18:12:16 and the following second.
  for (std::int64_t start = 0; start < milliseconds_per_day; start += 997) {
    for (const Case& c : cases) {
      const Shown shown = countdown(start, start + 1'800'000 - c.remaining_ms);
      ASSERT_EQ(shown.minutes, c.minutes)
          << "start " << start << ", " << c.remaining_ms << " ms left";
      ASSERT_EQ(shown.seconds, c.seconds)
          << "start " << start << ", " << c.remaining_ms << " ms left";
    }
  }
}

}  // namespace
}  // namespace game
