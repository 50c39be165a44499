// The program that window_timings measures, on the window console. Scenarios:
//   changing  the test page, then a number printed on row 25 at 500 passes a second under
//             automatic refresh: the page changes all the time
//   waiting   the test page, then wait_for_key over and over
// It reports on standard output, one line each:
//   "shown"                     the test page has been presented
//   "counts US RENDERS SWAPS"   twice a second, from a thread of its own: the steady clock in
//                               microseconds, the frames rendered so far and the buffer swaps
//                               counted so far (-1 unless buffer_swap_counter is preloaded)
//   "key US"                    wait_for_key returned, at this steady clock reading
//
// Usage: window_timing_program SCENARIO

#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "console/core/page_helpers.h"
#include "console/window/window_platform.h"
#include "console/window/window_program.h"
#include "tests/window/test_page.h"

namespace {

using console::Console;

void report(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

std::int64_t now_us() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The renders are the frames the housekeeping thread hands to the window.
void report_counts(const console::FrameHandoff& frames) {
  using SwapCount = std::uint64_t (*)();
  const auto swaps = reinterpret_cast<SwapCount>(dlsym(RTLD_DEFAULT, "counted_buffer_swaps"));
  for (;;) {
    report("counts " + std::to_string(now_us()) + " " + std::to_string(frames.frames_published()) +
           " " + (swaps ? std::to_string(swaps()) : "-1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
}

void run(Console& con, const std::string& scenario, const console::FrameHandoff& frames) {
  con.step(1);
  console::testing::present_test_page(con);
  report("shown");
  std::thread([&frames] { report_counts(frames); }).detach();
  if (scenario == "changing") {
    for (long pass = 0;; ++pass) {
      con.step(100);
      con.move_cursor(25, 1);
      con.print_text(std::to_string(pass), false);
      con.limit_loop_rate(500);
    }
  }
  for (int line = 10;; line += 2) {
    console::wait_for_key(con, line);
    report("key " + std::to_string(now_us()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string scenario = argc > 1 ? argv[1] : "waiting";
  static console::WindowPlatform platform;
  console::run_window_program(platform,
                              [scenario](Console& con) { run(con, scenario, platform.frames()); });
}
