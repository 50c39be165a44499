#include "console/headless/headless_run.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <limits>
#include <mutex>
#include <thread>

#include "console/core/critical_errors.h"
#include "console/core/game_thread.h"
#include "console/core/key_router.h"
#include "console/core/thread_schedules.h"

namespace console {
namespace {

// Each key is released before the next is pressed, so one physical key serves them all.
constexpr unsigned tapped_key = 0;

std::string without_trailing_spaces(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

class HeadlessRun::Impl final : public Platform {
 public:
  Impl(Program program, std::int64_t start_time_of_day_ms, std::chrono::milliseconds patience)
      : start_time_of_day_ms_(start_time_of_day_ms), patience_(patience), console_(*this) {
    program_thread_ = std::thread([this, program = std::move(program)] {
      run_game_thread(control_, program);
      std::lock_guard lock(mutex_);
      ended_ = true;
      test_turn_ = true;
      turn_changed_.notify_all();
    });
    wait_for_test_turn();
  }

  ~Impl() override {
    {
      std::lock_guard lock(mutex_);
      run_until_ms_ = std::numeric_limits<double>::infinity();
    }
    control_.request_stop();
    resume();
    program_thread_.join();
  }

  // --- Platform, called on the program's thread --------------------------------------------

  double process_clock_ms() override { return now_ms_; }
  std::int64_t local_time_of_day_ms() override { return start_time_of_day_ms_; }

  void wait(double ms, WaitReason reason, KeyQueues& keys) override {
    const bool idle = reason == WaitReason::key_poll || reason == WaitReason::pause ||
                      (reason == WaitReason::frame_pacing && keys.code_count() == 0);
    if (idle) idle_point();
    // A key that arrived while the program idled ends a key poll's wait at once.
    if (reason == WaitReason::key_poll && keys.text_count() > 0) return;
    double until = now_ms_ + ms;
    if (reason == WaitReason::key_poll) {
      // A poll's yield may end early, as a key would end it: then the test's moment falls
      // exactly on the time it asked for.
      std::lock_guard lock(mutex_);
      if (run_until_ms_ > now_ms_ && run_until_ms_ < until) until = run_until_ms_;
    }
    advance_clock_to(until);
  }

  void show_frame(const TextPage& page) override {
    std::lock_guard lock(mutex_);
    shown_ = page;
    ++frames_shown_;
  }

  bool ask_continue(const std::string& title, const std::string& text) override {
    std::lock_guard lock(mutex_);
    boxes_.push_back({title, text});
    if (answers_.empty()) return true;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  [[noreturn]] void critical_error(const char* title, const char* text) noexcept override {
    // The box, as far as a headless run can show it; then the process ends. Not with 0, as
    // the real one does, so that a test cannot pass by a critical error it did not expect.
    end_with_critical_error_line(ExitCode::headless_critical_error, title, text);
  }

  // --- The test's side -------------------------------------------------------------------

  void resume() {
    std::unique_lock lock(mutex_);
    if (ended_) return;
    test_turn_ = false;
    turn_changed_.notify_all();
    await_test_turn(lock);
  }

  void run_for(double ms) {
    {
      std::lock_guard lock(mutex_);
      run_until_ms_ = now_ms_ + ms;
    }
    resume();
  }

  // A key pressed and released, by the window's own rules.
  void tap(const KeyMeaning& meaning) {
    router_.press(tapped_key, meaning);
    router_.release(tapped_key);
  }

  Console& console() { return console_; }
  ConsoleControl& control() { return control_; }

  bool ended() const {
    std::lock_guard lock(mutex_);
    return ended_;
  }
  double now_ms() const {
    std::lock_guard lock(mutex_);
    return now_ms_;
  }
  TextPage shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
  }
  std::uint64_t frames_shown() const {
    std::lock_guard lock(mutex_);
    return frames_shown_;
  }
  std::vector<MessageBox> boxes() const {
    std::lock_guard lock(mutex_);
    return boxes_;
  }
  void answer_boxes(std::vector<bool> answers) {
    std::lock_guard lock(mutex_);
    answers_.assign(answers.begin(), answers.end());
  }

 private:
  void wait_for_test_turn() {
    std::unique_lock lock(mutex_);
    await_test_turn(lock);
  }

  // The test waits for the program to idle or end, for a bounded time: a stuck program fails
  // the test rather than hang it. The program's thread cannot be ended, so the process is.
  void await_test_turn(std::unique_lock<std::mutex>& lock) {
    if (turn_changed_.wait_for(lock, patience_, [this] { return test_turn_; })) {
      return;
    }
    char text[200];
    std::snprintf(text, sizeof text,
                  "HeadlessRun: the program neither idled nor ended within %lld ms (virtual "
                  "clock at %.0f ms, run until %.0f ms): a wait that nothing ends?",
                  static_cast<long long>(patience_.count()), now_ms_, run_until_ms_);
    end_process(ExitCode::headless_hang, {text});
  }

  // The program idles: once the time the test asked for has passed, the test takes its turn.
  void idle_point() {
    std::unique_lock lock(mutex_);
    if (now_ms_ < run_until_ms_) return;
    test_turn_ = true;
    turn_changed_.notify_all();
    turn_changed_.wait(lock, [this] { return !test_turn_; });
  }

  void advance_clock_to(double target_ms) {
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (next_housekeeping_ms_ > target_ms) {
          now_ms_ = target_ms;
          return;
        }
        now_ms_ = next_housekeeping_ms_;
        next_housekeeping_ms_ += housekeeping_period_ms;
      }
      control_.housekeeping_pass();
    }
  }

  // Declared before the console, which reads the clocks as it is built.
  const std::int64_t start_time_of_day_ms_;
  const std::chrono::milliseconds patience_;
  mutable std::mutex mutex_;
  std::condition_variable turn_changed_;
  bool test_turn_ = false;
  bool ended_ = false;
  double now_ms_ = 0;
  double run_until_ms_ = 0;
  double next_housekeeping_ms_ = housekeeping_period_ms;
  TextPage shown_{};
  std::uint64_t frames_shown_ = 0;
  std::vector<MessageBox> boxes_;
  std::deque<bool> answers_;
  Console console_;
  ConsoleControl control_{console_};
  // No display to switch; message boxes take their answers from the script.
  KeyRouter router_{control_, {[] {}, [](const KeyMeaning&) { return false; }}};
  std::thread program_thread_;
};

HeadlessRun::HeadlessRun(Program program, std::int64_t start_time_of_day_ms,
                         std::chrono::milliseconds patience)
    : impl_(std::make_unique<Impl>(std::move(program), start_time_of_day_ms, patience)) {}

HeadlessRun::~HeadlessRun() = default;

void HeadlessRun::queue_keys(std::string_view keys) {
  using Kind = KeyMeaning::Kind;
  for (char key : keys) {
    if (key == '\n') key = '\r';
    impl_->tap({Kind::queued, std::string(1, key), static_cast<unsigned char>(key)});
  }
}

void HeadlessRun::type(std::string_view keys) {
  queue_keys(keys);
  settle();
}

void HeadlessRun::press_extended(ScanCode scan) {
  press({KeyMeaning::Kind::queued, extended_key_text(scan), extended_key_code(scan)});
}

void HeadlessRun::press_silent(SilentKey key) {
  press({KeyMeaning::Kind::queued, "", silent_key_code(key)});
}

void HeadlessRun::press(const KeyMeaning& meaning) {
  impl_->tap(meaning);
  settle();
}

void HeadlessRun::advance(double ms) {
  impl_->run_for(ms);
}
void HeadlessRun::settle() {
  impl_->run_for(0);
}

void HeadlessRun::close_window() {
  impl_->control().request_stop();
  settle();
}

void HeadlessRun::answer_boxes(std::vector<bool> answers) {
  impl_->answer_boxes(std::move(answers));
}
std::vector<MessageBox> HeadlessRun::boxes() const {
  return impl_->boxes();
}

bool HeadlessRun::ended() const {
  return impl_->ended();
}
double HeadlessRun::now_ms() const {
  return impl_->now_ms();
}
Console& HeadlessRun::console() {
  return impl_->console();
}
ConsoleControl& HeadlessRun::control() {
  return impl_->control();
}

TextPage HeadlessRun::page(int number) const {
  return impl_->console().page_snapshot(number);
}
TextPage HeadlessRun::shown() const {
  return impl_->shown();
}
std::uint64_t HeadlessRun::frames_shown() const {
  return impl_->frames_shown();
}

std::string HeadlessRun::row(int row) const {
  return without_trailing_spaces(page().row_text(row));
}

std::string HeadlessRun::shown_row(int row) const {
  return without_trailing_spaces(shown().row_text(row));
}

Cell HeadlessRun::cell(int row, int column) const {
  return page().at(row, column);
}

}  // namespace console
