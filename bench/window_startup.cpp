// From the process start to the first page in the window: starts the window test program and
// reads the window's pixels until its test page shows in every cell. Then it clicks the close
// button (the window manager's message) and times the end of the process.
//
// Usage (under a display): window_startup PROGRAM [RUNS]

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/window/program_process.h"
#include "tests/window/test_page.h"
#include "tests/window/x_test_display.h"

namespace {

using namespace console::testing;
using Clock = std::chrono::steady_clock;

bool shows_page(const Picture& picture, const console::TextPage& page) {
  for (int row = 1; row <= console::screen_rows; ++row) {
    for (int column = 1; column <= console::screen_columns; ++column) {
      if (decode_cell(picture, row, column) != expected_cell(page.at(row, column))) return false;
    }
  }
  return true;
}

struct Start {
  double window_ms = -1;  // the window is viewable
  double page_ms = -1;    // it shows the whole page
  double close_ms = -1;   // from the close message to the end of the process
};

double since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Start one_start(const std::string& program, XTestDisplay& x) {
  const console::TextPage page = expected_test_page();
  const auto start = Clock::now();
  ProgramProcess process({program, "echo"});
  Start result;
  const auto window = x.wait_for_window("Untitled", std::chrono::seconds(10));
  if (!window) return result;
  result.window_ms = since(start);
  while (Clock::now() - start < std::chrono::seconds(10)) {
    const auto picture = x.capture_frame(*window);
    if (picture && shows_page(*picture, page)) {
      result.page_ms = since(start);
      break;
    }
  }
  const auto close_start = Clock::now();
  x.send_close(*window);
  if (process.wait_for_exit(std::chrono::seconds(10)) == 0) result.close_ms = since(close_start);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_startup PROGRAM [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::stoi(argv[2]) : 10;
  XTestDisplay x;
  double worst = 0, total = 0, window_total = 0, close_worst = 0, close_total = 0;
  for (int i = 0; i < runs; ++i) {
    const Start s = one_start(argv[1], x);
    if (s.page_ms < 0) {
      std::fprintf(stderr, "run %d: the page never showed\n", i + 1);
      return 1;
    }
    worst = std::max(worst, s.page_ms);
    total += s.page_ms;
    window_total += s.window_ms;
    if (s.close_ms < 0) {
      std::fprintf(stderr, "run %d: the close button did not end the process with 0\n", i + 1);
      return 1;
    }
    close_worst = std::max(close_worst, s.close_ms);
    close_total += s.close_ms;
  }
  std::printf(
      "start to first page: mean %.1f ms, worst %.1f ms over %d runs "
      "(window viewable after %.1f ms on average)\n",
      total / runs, worst, runs, window_total / runs);
  std::printf("close button to the end of the process: mean %.1f ms, worst %.1f ms\n",
              close_total / runs, close_worst);
  return 0;
}
