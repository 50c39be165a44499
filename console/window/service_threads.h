#pragma once
// The console's two background threads: the event timer and the housekeeping thread.

#include <atomic>

#include "console/core/console.h"

namespace console {

// Runs the timed events that are due. A program on this console defines none, so all the
// thread has to do is acknowledge a stop.
class EventTimer {
 public:
  void run(const Console& con);
  bool acknowledged_stop() const { return acknowledged_.load(); }

 private:
  std::atomic<bool> acknowledged_{false};
};

// Renders on the console's schedule and carries out a stop: once the game thread and the event
// timer have acknowledged it, the process ends with exit code 0.
[[noreturn]] void run_housekeeping(Console& con, const EventTimer& timer);

}  // namespace console
