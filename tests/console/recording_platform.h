#pragma once
// A platform for testing console operations on the test's own thread: the clock moves only
// when the console waits, and every wait is written down.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/core/console.h"
#include "console/core/critical_errors.h"
#include "console/core/key_queues.h"
#include "console/headless/headless_run.h"

namespace console::testing {

struct Wait {
  double ms;
  WaitReason reason;
};

class RecordingPlatform : public Platform {
 public:
  explicit RecordingPlatform(std::int64_t time_of_day_ms = 0) : time_of_day_ms_(time_of_day_ms) {}

  double process_clock_ms() override { return now_ms; }
  std::int64_t local_time_of_day_ms() override { return time_of_day_ms_; }
  void wait(double ms, WaitReason reason, KeyQueues&) override {
    // A wait that nothing ends (a pause that a stop no longer ends, say) fails the test
    // instead of spinning on: no test here waits anywhere near this often.
    if (waits.size() >= max_waits) {
      throw std::runtime_error("the console waited " + std::to_string(max_waits) +
                               " times without end");
    }
    waits.push_back({ms, reason});
    now_ms += ms + oversleep_ms;
    if (after_wait) after_wait(reason);
  }
  void show_frame(const TextPage& page) override {
    shown = page;
    ++frames;
  }
  bool ask_continue(const std::string& title, const std::string& text) override {
    box_title = title;
    box_text = text;
    return answer;
  }
  // As the headless console's: the box on stderr, then the process ends, not with 0 as the
  // real one does, so that a critical error fails the test it happens in. A test that expects
  // one says so with this exit code.
  static constexpr int critical_error_exit_code = HeadlessRun::critical_error_exit_code;
  [[noreturn]] void critical_error(const char* title, const char* text) noexcept override {
    end_with_critical_error_line(ExitCode::headless_critical_error, title, text);
  }

  static constexpr std::size_t max_waits = 100'000;

  double now_ms = 1000;
  // Every wait lasts this much longer than asked, as a busy machine's sleeps do.
  double oversleep_ms = 0;
  // Runs at the end of every wait, as another thread acting meanwhile would.
  std::function<void(WaitReason)> after_wait;
  std::vector<Wait> waits;
  TextPage shown{};
  int frames = 0;
  bool answer = true;
  std::string box_title;
  std::string box_text;

 private:
  std::int64_t time_of_day_ms_;
};

// A console on the recording platform, for one test.
struct ConsoleFixture {
  RecordingPlatform platform;
  Console con{platform};

  std::string row(int r) const {
    std::string text = con.page_snapshot().row_text(r);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

}  // namespace console::testing
