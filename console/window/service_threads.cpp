#include "console/window/service_threads.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace console {

using std::chrono::milliseconds;

void EventTimer::run(const Console& con) {
  while (!con.stop_requested()) std::this_thread::sleep_for(milliseconds(1));
  acknowledged_.store(true);
}

void run_housekeeping(Console& con, const EventTimer& timer) {
  while (!con.stop_requested()) {
    std::this_thread::sleep_for(milliseconds(15));
    std::this_thread::sleep_for(milliseconds(1));
    con.housekeeping_pass();
  }
  while (!con.game_acknowledged_stop() || !timer.acknowledged_stop()) {
    std::this_thread::sleep_for(milliseconds(1));
  }
  std::fflush(nullptr);
  // The window thread is still inside freeglut: leave without running exit handlers under it.
  _exit(0);
}

}  // namespace console
