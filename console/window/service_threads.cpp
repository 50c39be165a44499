/*
 * The housekeeping loop runs a pass after each pair of sleeps until the console asks to stop. It
 * then wakes the event timer, which only waits for that stop, and ends the process once the timer
 * and the game thread have acknowledged.
 */
#include "console/window/service_threads.h"

#include <chrono>
#include <thread>

#include "console/core/process_end.h"
#include "console/core/thread_schedules.h"

namespace console {

using std::chrono::milliseconds;

void EventTimer::run() {
  // With no timed events nothing falls due, so the thread sleeps until a stop.
  std::unique_lock lock(mutex_);
  // The predicate also covers a stop requested before the wait begins.
  stop_arrived_.wait(lock, [this] { return stop_requested_; });
  acknowledged_.store(true);
}

void EventTimer::request_stop() {
  std::lock_guard lock(mutex_);
  stop_requested_ = true;
  stop_arrived_.notify_all();
}

void run_housekeeping(ConsoleControl& con, EventTimer& timer) {
  while (!con.stop_requested()) {
    std::this_thread::sleep_for(milliseconds(housekeeping_first_sleep_ms));
    std::this_thread::sleep_for(milliseconds(housekeeping_second_sleep_ms));
    con.housekeeping_pass();
  }
  timer.request_stop();
  while (!con.game_acknowledged_stop() || !timer.acknowledged_stop()) {
    std::this_thread::sleep_for(milliseconds(1));
  }
  end_process(ExitCode::ordinary);
}

}  // namespace console
