// present_frame with a real housekeeping thread beside the game thread: each presented frame is
// shown once, by the thread that owes it, and none is lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console/core/console_control.h"
#include "console/core/critical_errors.h"
#include "console/core/game_thread.h"

namespace console {
namespace {

using namespace std::chrono_literals;

struct Shown {
  int frame;
  std::thread::id by;
  bool operator==(const Shown&) const = default;
};

// A real clock. A wait only yields, so that the game thread acts on a hand-off as soon as it
// can; show_frame takes a while, as rasterising a frame does, and records the number on row 1
// and the thread that showed it.
class ThreadedPlatform final : public Platform {
 public:
  double process_clock_ms() override {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  std::int64_t local_time_of_day_ms() override { return 0; }
  void wait(double, WaitReason, KeyQueues&) override { std::this_thread::yield(); }
  void show_frame(const TextPage& page) override {
    std::this_thread::sleep_for(50us);
    std::string number = page.row_text(1);
    number.erase(number.find_last_not_of(' ') + 1);
    if (number.empty()) return;  // the blank page before the first frame
    std::lock_guard lock(mutex_);
    shown_.push_back({std::stoi(number), std::this_thread::get_id()});
  }
  bool ask_continue(const std::string& title, const std::string&) override {
    ADD_FAILURE() << "unexpected box " << title;
    return false;
  }
  // As the headless console's: a critical error fails the test it happens in.
  [[noreturn]] void critical_error(const char* title, const char* text) noexcept override {
    end_with_critical_error_line(ExitCode::headless_critical_error, title, text);
  }

  std::vector<Shown> shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Shown> shown_;
};

constexpr int frame_count = 300;

// Each frame is presented twice: on demand, which the game thread renders, and after
// resume_auto_refresh, which hands it to the housekeeping thread. The page does not change in
// between, so automatic refresh has nothing of its own to render.
void present_each_frame_both_ways(Console& con) {
  con.step(1);
  con.present_frame();  // the blank page: from here on refresh is on demand
  for (int frame = 1; frame <= frame_count; ++frame) {
    con.step(2);
    con.move_cursor(1, 1);
    con.print_text(std::to_string(frame), false);
    con.present_frame();
    con.resume_auto_refresh();
    con.present_frame();
  }
}

TEST(PresentFrameOnRealThreads, EachFrameIsShownOnceByTheThreadThatOwesItAndNoneIsLost) {
  ThreadedPlatform platform;
  Console con(platform);
  ConsoleControl control(con);

  std::promise<void> ended;
  std::future<void> game_ended = ended.get_future();
  std::thread game([&] {
    run_game_thread(control, present_each_frame_both_ways);
    ended.set_value();
  });
  // Passes far more often than every 16 ms, so that the hand-offs take little time.
  std::thread housekeeping([&] {
    while (!control.stop_requested()) {
      std::this_thread::sleep_for(200us);
      control.housekeeping_pass();
    }
  });
  const std::thread::id game_id = game.get_id();
  const std::thread::id housekeeping_id = housekeeping.get_id();

  const bool finished = game_ended.wait_for(30s) == std::future_status::ready;
  if (!finished) control.request_stop();  // a waiting present_frame honours it
  game.join();
  housekeeping.join();
  ASSERT_TRUE(finished) << "a present_frame did not return";

  std::vector<Shown> expected;
  for (int frame = 1; frame <= frame_count; ++frame) {
    expected.push_back({frame, game_id});
    expected.push_back({frame, housekeeping_id});
  }
  const std::vector<Shown> shown = platform.shown();
  const auto differ = std::mismatch(shown.begin(), shown.end(), expected.begin(), expected.end());
  const auto describe = [&](auto at, auto end) -> std::string {
    if (at == end) return "nothing";
    return "frame " + std::to_string(at->frame) + " by the " +
           (at->by == game_id ? "game" : "housekeeping") + " thread";
  };
  EXPECT_TRUE(differ.first == shown.end() && differ.second == expected.end())
      << "show " << (differ.first - shown.begin()) << ": " << describe(differ.first, shown.end())
      << " where " << describe(differ.second, expected.end()) << " was due";
}

}  // namespace
}  // namespace console
