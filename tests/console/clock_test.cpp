// The clock's reading and limit_loop_rate's schedule on a clock that moves only when waited on.

#include <gtest/gtest.h>

#include <limits>

#include "console/core/console_control.h"
#include "recording_platform.h"

namespace console {
namespace {

using testing::RecordingPlatform;
using testing::Wait;

TEST(Clock, ReadsTheTimeOfDayInWholeMilliseconds) {
  RecordingPlatform platform(10 * 3600 * 1000);
  Console con(platform);
  EXPECT_EQ(con.clock_seconds_since_midnight(0.001), 36000.0);
  platform.now_ms += 1799967.6;  // the fraction of a millisecond is not yet counted
  // Exactly the milliseconds / 1000, which here is not the milliseconds times the step.
  EXPECT_EQ(con.clock_seconds_since_midnight(0.001), 37799.967);
  EXPECT_NE(37799967 * 0.001, 37799.967);
}

TEST(Clock, RoundsToTheStepHalvesToEven) {
  struct Case {
    double elapsed_ms, step, reading;
  };
  for (const Case& c :
       {Case{500, 1, 0}, Case{1500, 1, 2}, Case{2500, 1, 2}, Case{2501, 1, 3}, Case{250, 0.5, 0},
        Case{750, 0.5, 1}, Case{1234, 0.01, 1.23}, Case{250'000, 100, 200},
        // Steps longer than two days, or so fine that the count of steps in a
        // reading overflows, or so coarse that they do in milliseconds.
        Case{1234, 172'801, 0}, Case{1234, 2e305, 0}, Case{1234, 1e-300, 1.234},
        Case{1234, std::numeric_limits<double>::denorm_min(), 1.234}}) {
    RecordingPlatform platform(0);
    Console con(platform);
    platform.now_ms += c.elapsed_ms;
    EXPECT_DOUBLE_EQ(con.clock_seconds_since_midnight(c.step), c.reading)
        << c.elapsed_ms << " ms to the step " << c.step;
  }
}

TEST(Clock, StartsAgainFromZeroAtMidnight) {
  RecordingPlatform platform(86'400'000 - 1000);
  Console con(platform);
  EXPECT_EQ(con.clock_seconds_since_midnight(0.001), 86399.0);
  platform.now_ms += 1250;
  EXPECT_EQ(con.clock_seconds_since_midnight(0.001), 0.25);
}

// The waits that one call of limit_loop_rate(30) makes, given how late it comes.
struct Schedule {
  RecordingPlatform platform;
  Console con{platform};
  ConsoleControl control{con};

  std::vector<Wait> pass_after(double work_ms) {
    platform.waits.clear();
    platform.now_ms += work_ms;
    con.limit_loop_rate(30);
    return platform.waits;
  }
};

TEST(LimitLoopRate, FirstCallReturnsAtOnceThenPacesToThePeriod) {
  Schedule s;
  EXPECT_TRUE(s.pass_after(0).empty());
  const double start = s.platform.now_ms;
  // 5 ms of work leaves 28.3 ms: three sleeps of 9 ms with a step check, then the rest.
  const std::vector<Wait> waits = s.pass_after(5);
  ASSERT_EQ(waits.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(waits[i].ms, 9);
  EXPECT_NEAR(waits[3].ms, 1000.0 / 30 - 5 - 27, 1e-9);
  for (const Wait& w : waits) EXPECT_EQ(w.reason, WaitReason::frame_pacing);
  EXPECT_NEAR(s.platform.now_ms, start + 1000.0 / 30, 1e-9);
}

TEST(LimitLoopRate, LateUpTo32MsKeepsTheScheduleLaterRestartsIt) {
  Schedule s;
  s.pass_after(0);
  const double start = s.platform.now_ms;
  EXPECT_TRUE(s.pass_after(1000.0 / 30 + 32).empty()) << "32 ms late: no wait";
  // Still on the old schedule: the next pass is due two periods after the start.
  s.pass_after(0);
  EXPECT_NEAR(s.platform.now_ms, start + 2000.0 / 30, 1e-9);

  EXPECT_TRUE(s.pass_after(1000.0 / 30 + 40).empty()) << "40 ms late: restart";
  const double restart = s.platform.now_ms;
  s.pass_after(0);
  EXPECT_NEAR(s.platform.now_ms, restart + 1000.0 / 30, 1e-9);
}

TEST(LimitLoopRate, SleepsThatEndLateDoNotMoveTheSchedule) {
  Schedule s;
  s.platform.oversleep_ms = 1;
  s.pass_after(0);
  const double start = s.platform.now_ms;
  for (int pass = 0; pass < 30; ++pass) s.pass_after(0);
  // Each pass ends at most 1 ms late, and the next is due one period after the last due time.
  EXPECT_NEAR(s.platform.now_ms - start, 1000, 1.5);
}

// A pause or a stop requested while a pass waits is honoured after the next 9 ms sleep.
TEST(LimitLoopRate, HonoursAPauseOrAStopBetweenItsSleeps) {
  Schedule s;
  s.pass_after(0);
  s.platform.after_wait = [&s](WaitReason reason) {
    if (reason == WaitReason::pause) s.control.end_pause();
    if (s.platform.waits.size() == 1) s.control.request_pause();
  };
  const std::vector<Wait> waits = s.pass_after(0);
  ASSERT_GE(waits.size(), 3u);
  EXPECT_EQ(waits[0].reason, WaitReason::frame_pacing);
  EXPECT_EQ(waits[1].reason, WaitReason::pause) << "paused after the first 9 ms sleep";
  EXPECT_EQ(waits[2].reason, WaitReason::frame_pacing);

  s.platform.waits.clear();
  s.platform.after_wait = [&s](WaitReason) { s.control.request_stop(); };
  EXPECT_THROW(s.con.limit_loop_rate(30), ProgramStopped);
  EXPECT_EQ(s.platform.waits.size(), 1u) << "stopped after the first 9 ms sleep";
}

TEST(LimitLoopRate, ShortRemainderIsOneSleep) {
  Schedule s;
  s.pass_after(0);
  const std::vector<Wait> waits = s.pass_after(25);
  ASSERT_EQ(waits.size(), 1u);
  EXPECT_NEAR(waits[0].ms, 1000.0 / 30 - 25, 1e-9);
}

}  // namespace
}  // namespace console
