#pragma once
// What the console core needs from the machine under it. The window build implements it with
// real clocks, threads and drawn message boxes; tests use the headless one with a virtual clock.

#include <cstdint>
#include <string>

#include "console/core/text_page.h"

namespace console {

class KeyQueues;

// Why the game thread waits; the headless platform lets a test act while the program idles.
enum class WaitReason {
  key_poll,        // a poll found no key: wait up to the given time for one to arrive
  frame_pacing,    // limit_loop_rate sleeping until the next pass is due
  pause,           // the 10 ms steps of a pause
  frame_handover,  // present_frame waiting for the housekeeping thread
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The process clock, in milliseconds from an arbitrary origin; never goes back.
  virtual double process_clock_ms() = 0;
  // The local time of day, in milliseconds since midnight, read to the millisecond.
  virtual std::int64_t local_time_of_day_ms() = 0;

  // The game thread waits `ms` milliseconds; a key_poll wait ends early when a key arrives.
  virtual void wait(double ms, WaitReason reason, KeyQueues& keys) = 0;

  // Shows a rendered page: the newest frame for the window.
  virtual void show_frame(const TextPage& page) = 0;

  // The run-time error box with Yes and No; true for Yes.
  virtual bool ask_continue(const std::string& title, const std::string& text) = 0;

  // A critical error: shows a box with one button, then ends the process: the window with exit
  // code 0 once the box is answered; the headless run's and the tests' platforms, which have no
  // box, write it on stderr and end with exit code 3. Must work without allocating and may be
  // called from a signal handler.
  [[noreturn]] virtual void critical_error(const char* title, const char* text) noexcept = 0;
};

}  // namespace console
