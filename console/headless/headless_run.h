#pragma once
// A program on the console without a screen: a virtual clock that moves only while the program
// waits, keys that a test types, and message boxes answered from a script.
//
// The program runs on a thread of its own in lockstep with the test: every call below lets it
// run until it idles (waits for a key it has not got, or sleeps between frames having found
// none) or ends, and only then returns, so the test reads a still screen. It waits so for a
// bounded real time only: a program that neither idles nor ends by then (a pause that a stop no
// longer ends, a loop that never waits) fails the test, see below.

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/console.h"
#include "console/core/key_codes.h"
#include "console/core/key_meaning.h"
#include "console/core/process_end.h"

namespace console {

class ConsoleControl;

struct MessageBox {
  std::string title;
  std::string text;
};

class HeadlessRun {
 public:
  // A program that keeps the test waiting longer than `patience`, in real time, for it to idle
  // or end is stuck: the run says so on stderr and ends the test process with this exit code.
  // (What one call lets the game do takes half a second at most, under ThreadSanitizer on a
  // busy machine.)
  static constexpr std::chrono::milliseconds default_patience{10'000};
  static constexpr int hang_exit_code = static_cast<int>(ExitCode::headless_hang);

  // Starts `program` at the given local time of day and lets it run until it idles.
  explicit HeadlessRun(Program program, std::int64_t start_time_of_day_ms = 10 * 3600 * 1000,
                       std::chrono::milliseconds patience = default_patience);
  ~HeadlessRun();
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  // Keys reach the queues at once, each as a press and a release; then the program runs on.
  // `type` takes any byte as the key that yields it, that byte as text and as code: printable
  // ASCII, '\n' or '\r' for Enter, '\b' for Backspace, and the control codes too.
  void type(std::string_view keys);
  void press_extended(ScanCode scan);
  void press_silent(SilentKey key);
  // Any key, as the window would make of it: Pause, a stop key, Alt+Enter and the others.
  void press(const KeyMeaning& meaning);
  // Queues keys without letting the program run (keys that arrive "while it draws").
  void queue_keys(std::string_view keys);

  // Lets `ms` of virtual time pass while the program runs, then runs on until it idles.
  void advance(double ms);
  // Runs on until it idles.
  void settle();

  // The window's close button.
  void close_window();

  // Run-time error boxes take the next scripted answer (Yes when none is left). A critical
  // error writes its box to stderr and ends the test process with this exit code.
  static constexpr int critical_error_exit_code =
      static_cast<int>(ExitCode::headless_critical_error);
  void answer_boxes(std::vector<bool> answers);
  std::vector<MessageBox> boxes() const;

  // The program has stopped, where the window's would end the process with exit code 0. (A
  // critical error ends the test process instead, see above.)
  bool ended() const;

  double now_ms() const;  // the virtual process clock
  // The program's face of the console, and its threads' (console/core/console_control.h).
  Console& console();
  ConsoleControl& control();

  // What page 0 holds now, and what was last handed to the window.
  TextPage page(int number = 0) const;
  TextPage shown() const;
  std::uint64_t frames_shown() const;
  std::string row(int row) const;        // page 0, trailing spaces removed
  std::string shown_row(int row) const;  // the same of the frame last shown
  Cell cell(int row, int column) const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace console
