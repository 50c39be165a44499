#include "console/window/window_platform.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "console/core/console_control.h"
#include "console/core/critical_errors.h"
#include "console/core/key_queues.h"

namespace console {
namespace {

std::atomic<void*> critical_reserve{nullptr};
thread_local bool on_window_thread = false;

}  // namespace

void reserve_critical_memory() {
  constexpr std::size_t reserve_bytes = 256 * 1024;
  critical_reserve.store(std::malloc(reserve_bytes));
}

bool release_critical_memory() noexcept {
  void* reserve = critical_reserve.exchange(nullptr);
  std::free(reserve);
  return reserve != nullptr;
}

void mark_window_thread() {
  on_window_thread = true;
}

double WindowPlatform::process_clock_ms() {
  const auto since_start = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(since_start).count();
}

std::int64_t WindowPlatform::local_time_of_day_ms() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * std::int64_t{1000} +
         now.tv_nsec / 1'000'000;
}

void WindowPlatform::wait(double ms, WaitReason reason, KeyQueues& keys) {
  const auto duration = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::duration<double, std::milli>(ms));
  if (reason == WaitReason::key_poll) {
    keys.wait_for_key(duration);
  } else {
    std::this_thread::sleep_for(duration);
  }
}

void WindowPlatform::show_frame(const TextPage& page) {
  frames_.publish(page, blink_visible_at(process_clock_ms()));
}

bool WindowPlatform::ask_continue(const std::string& title, const std::string& text) {
  return boxes_.ask(title, text, [this] { return console_ && console_->stop_requested(); });
}

// Also called from the division trap's signal handler: only what is safe there.
void WindowPlatform::critical_error(const char* title, const char* text) noexcept {
  critical_box::raise(title, text);
  if (on_window_thread) {
    // The window cannot show a box while its own thread is stuck here.
    end_with_critical_error_line(ExitCode::ordinary, title, text);
  }
  // The window thread shows the box and ends the process when it is answered.
  for (;;) ::pause();
}

}  // namespace console
