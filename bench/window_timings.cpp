// The window console's timings, measured on window_timing_program with buffer_swap_counter
// preloaded: renders and buffer swaps a second while the page changes all the time and while a
// page waits for a key, and the delay from an X key press (XTest) to the end of the program's
// key wait. Both processes read the same steady clock.
//
// Usage (under a display): window_timings PROGRAM SWAP_COUNTER_LIBRARY

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/window/program_process.h"
#include "tests/window/x_test_display.h"

namespace {

using namespace console::testing;
using std::chrono::milliseconds;

constexpr milliseconds patience{5000};
constexpr std::int64_t settle_us = 1'000'000;   // past the start and the first page
constexpr std::int64_t measure_us = 5'000'000;  // the span the rates are taken over
constexpr int key_presses = 100;

std::int64_t now_us() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct Counts {
  std::int64_t us = 0;
  std::int64_t renders = 0;
  std::int64_t swaps = 0;
};

std::optional<Counts> parse_counts(const std::string& line) {
  Counts c;
  if (std::sscanf(line.c_str(), "counts %" SCNd64 " %" SCNd64 " %" SCNd64, &c.us, &c.renders,
                  &c.swaps) != 3) {
    return std::nullopt;
  }
  return c;
}

// The first counts the program reported at or after `at_us`.
std::optional<Counts> counts_at(ProgramProcess& program, std::int64_t at_us) {
  const auto index = program.wait_for_line(
      [&](const std::string& line) {
        const auto c = parse_counts(line);
        return c && c->us >= at_us;
      },
      milliseconds((at_us - now_us()) / 1000) + patience);
  if (!index) return std::nullopt;
  return parse_counts(program.lines()[*index]);
}

class MeasuredProgram {
 public:
  MeasuredProgram(const char* program, const char* scenario, const char* swap_counter)
      : process_({program, scenario}, {std::string("LD_PRELOAD=") + swap_counter}) {
    const auto found = x_.wait_for_window("Untitled", patience);
    if (!found || !process_.wait_for_line([](auto& l) { return l == "shown"; }, patience)) {
      throw std::runtime_error(std::string(scenario) + ": the program showed no page");
    }
  }

  // Renders and buffer swaps a second, over `measure_us` once the program has settled.
  std::pair<double, double> rates() {
    const auto first = counts_at(process_, now_us() + settle_us);
    const auto last = first ? counts_at(process_, first->us + measure_us) : std::nullopt;
    if (!last) throw std::runtime_error("the program reported no counts");
    if (last->swaps < 0) throw std::runtime_error("no buffer swap counter in the program");
    const double seconds = (last->us - first->us) / 1e6;
    return {(last->renders - first->renders) / seconds, (last->swaps - first->swaps) / seconds};
  }

  // From each XTest key press to the end of the program's key wait, in milliseconds, sorted.
  std::vector<double> key_delays() {
    // Presses at random moments, so they fall anywhere within the program's polls.
    std::mt19937 random(1);
    std::uniform_int_distribution<int> gap_us(20'000, 45'000);
    std::vector<double> delays;
    for (int i = 0; i < key_presses; ++i) {
      std::this_thread::sleep_for(std::chrono::microseconds(gap_us(random)));
      const std::size_t from = process_.lines().size();
      const std::int64_t sent = now_us();
      x_.tap_key(XK_a, 1);
      const auto index = process_.wait_for_line(
          [](const std::string& l) { return l.rfind("key ", 0) == 0; }, patience, from);
      if (!index) throw std::runtime_error("a key press ended no key wait");
      delays.push_back((std::stoll(process_.lines()[*index].substr(4)) - sent) / 1000.0);
    }
    std::sort(delays.begin(), delays.end());
    return delays;
  }

 private:
  XTestDisplay x_;
  ProgramProcess process_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_timings PROGRAM SWAP_COUNTER_LIBRARY\n");
    return 2;
  }
  const auto print_rates = [](MeasuredProgram& program, const char* situation,
                              const char* renders_design) {
    const auto [renders, swaps] = program.rates();
    std::printf(
        "While %s: %.1f renders/s (design: %s), %.1f buffer swaps/s (design: about 60 redraws a "
        "second)\n",
        situation, renders, renders_design, swaps);
  };
  try {
    {
      MeasuredProgram changing(argv[1], "changing", argv[2]);
      print_rates(changing, "the page changes all the time", "at most one per 32 ms, about 31");
    }
    MeasuredProgram waiting(argv[1], "waiting", argv[2]);
    print_rates(waiting, "a page waits for a key", "0");
    const std::vector<double> delays = waiting.key_delays();
    std::printf(
        "Key press to the end of the key poll's wait: median %.2f ms, 90th percentile %.2f ms, "
        "worst %.2f ms over %zu presses (design: at once; a poll without a key waits 10 ms)\n",
        delays[delays.size() / 2], delays[delays.size() * 9 / 10], delays.back(), delays.size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "window_timings: %s\n", error.what());
    return 1;
  }
  return 0;
}
