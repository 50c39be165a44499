// The console's page operations: a full page of text printed, and a whole page copied.

#include <benchmark/benchmark.h>

#include <string>

#include "console/core/console.h"

namespace {

// Nothing waits and nothing is shown: only the page operations are measured.
class StillPlatform : public console::Platform {
 public:
  double process_clock_ms() override { return 0; }
  std::int64_t local_time_of_day_ms() override { return 0; }
  void wait(double, console::WaitReason, console::KeyQueues&) override {}
  void show_frame(const console::TextPage&) override {}
  bool ask_continue(const std::string&, const std::string&) override { return true; }
  [[noreturn]] void critical_error(const char*, const char*) noexcept override { std::abort(); }
};

void BM_PrintFullPage(benchmark::State& state) {
  StillPlatform platform;
  console::Console con(platform);
  // 25 rows of 80 characters in one print: it wraps, fills the page and holds the cursor.
  std::string text;
  for (int i = 0; i < console::screen_columns * console::screen_rows; ++i) {
    text += static_cast<char>('A' + i % 26);
  }
  for (auto _ : state) {
    con.move_cursor(1, 1);
    con.print_text(text.substr(0, 80 * 24), false);
    con.move_cursor(25, 1);
    con.print_text(text.substr(0, 80), false);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PrintFullPage);

void BM_CopyPage(benchmark::State& state) {
  StillPlatform platform;
  console::Console con(platform);
  for (auto _ : state) {
    con.copy_page(0, 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyPage);

}  // namespace

BENCHMARK_MAIN();
