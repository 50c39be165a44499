// A small program on the window console for the end-to-end tests and the window benchmarks.
// It reports on standard output what reaches it, one line each:
//   "shown"            the test page has been presented
//   "text HH HH"       a key text, byte by byte in hex
//   "code N"           a key code
//   "tick MS"          a pass of the echo loop, with the console clock in milliseconds
//   "continued"        the error box was answered Yes
//   "key"              wait_for_key returned
//
// Scenarios: echo (the loop above), wait (wait_for_key over and over), present (present_frame
// over and over, reporting key codes), error (a run-time error, then echo), end (end_program),
// out_of_memory (a critical error), bad_alloc (a step whose allocation fails), exhausted_memory
// (after a key, a step whose allocation fails with no memory left), late_critical (a critical
// error once a stop has been requested, which it sees without acknowledging it).
//
// Usage: window_test_program SCENARIO

#include <chrono>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <thread>

#include "console/core/console_control.h"
#include "console/core/critical_errors.h"
#include "console/core/page_helpers.h"
#include "console/window/window_program.h"
#include "tests/window/memory_exhaustion.h"
#include "tests/window/test_page.h"

namespace {

using console::Console;

void report(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void show_test_page(Console& con) {
  con.step(1);
  console::testing::present_test_page(con);
  report("shown");
}

// Reports every key and a tick per pass, 50 passes a second.
[[noreturn]] void echo_keys(Console& con) {
  for (int line = 100;; ++line) {
    con.step(line);
    for (std::string text = con.read_key_text(); !text.empty(); text = con.read_key_text()) {
      std::string hex = "text";
      for (unsigned char byte : text) {
        char digits[4];
        std::snprintf(digits, sizeof digits, " %02X", byte);
        hex += digits;
      }
      report(hex);
    }
    while (std::int32_t code = con.read_key_code()) report("code " + std::to_string(code));
    report("tick " + std::to_string(std::llround(con.clock_seconds_since_midnight(0.001) * 1000)));
    con.limit_loop_rate(50);
  }
}

void run(Console& con, std::string_view scenario) {
  show_test_page(con);
  if (scenario == "wait") {
    for (int line = 10;; line += 2) {
      console::wait_for_key(con, line);
      report("key");
    }
  }
  if (scenario == "present") {
    for (int line = 200;; ++line) {
      con.step(line);
      while (std::int32_t code = con.read_key_code()) report("code " + std::to_string(code));
      con.resume_auto_refresh();
      con.present_frame();
    }
  }
  if (scenario == "error") {
    con.step(7);
    con.move_cursor(0, 1);  // row 0: run-time error 5
    con.step(8);
    report("continued");
  }
  if (scenario == "end") con.end_program();
  if (scenario == "out_of_memory") console::out_of_memory(console::Allocation::frame_buffer);
  if (scenario == "bad_alloc") {
    con.step(2);
    throw std::bad_alloc();
  }
  if (scenario == "exhausted_memory") {
    // Once a key has gone down and up in the window, through both of its connections to the
    // display, which fetch their keyboard maps at the first key.
    con.step(3);
    console::await_key(con);
    for (con.step(4); con.read_key_code() >= 0; con.yield_for_key()) con.check_events();
    con.step(5);
    console::testing::exhaust_memory();
    con.step(6);
    // The text has no memory to live in.
    con.print_text(std::string(console::screen_columns, '#'), true);
  }
  if (scenario == "late_critical") {
    // The threads' face of the console shows the stop as requested; the program's own shows it
    // only by acknowledging it.
    const console::ConsoleControl control(con);
    while (!control.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    console::out_of_memory(console::Allocation::frame_buffer);
  }
  echo_keys(con);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string scenario = argc > 1 ? argv[1] : "echo";
  console::run_window_program([scenario](Console& con) { run(con, scenario); });
}
