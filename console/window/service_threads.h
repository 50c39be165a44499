#pragma once
// The console's two background threads: the event timer and the housekeeping thread.

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "console/core/console_control.h"

namespace console {

// Runs the timed events when they fall due. A program on this console defines none, so all the
// thread has to do is acknowledge a stop, which the housekeeping thread passes on to it.
class EventTimer {
 public:
  void run();
  void request_stop();
  bool acknowledged_stop() const { return acknowledged_.load(); }

 private:
  std::mutex mutex_;
  std::condition_variable stop_arrived_;
  bool stop_requested_ = false;
  std::atomic<bool> acknowledged_{false};
};

// Renders on the console's schedule and carries out a stop: once the game thread and the event
// timer have acknowledged it, the process ends with exit code 0.
[[noreturn]] void run_housekeeping(ConsoleControl& con, EventTimer& timer);

}  // namespace console
