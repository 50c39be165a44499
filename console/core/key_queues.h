#pragma once
// The two key queues: filled by the window thread, read by the game thread without waiting.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

namespace console {

class KeyQueues {
 public:
  static constexpr std::size_t text_capacity = 15;
  static constexpr std::size_t code_capacity = 8191;

  // A key text arriving while 15 wait is dropped.
  void push_text(std::string text);
  // A key code arriving while 8,191 wait drops the oldest.
  void push_code(std::int32_t code);
  // A key press as both queues see it: its text (none for silent keys) and its code.
  void push_press(const std::string& text, std::int32_t code);

  // "" when the queue is empty.
  std::string pop_text();
  // 0 when the queue is empty.
  std::int32_t pop_code();

  std::size_t text_count() const;
  std::size_t code_count() const;

  // Waits up to `timeout` for a key to arrive; returns at once when one is waiting.
  void wait_for_key(std::chrono::microseconds timeout);

 private:
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::string> texts_;
  std::deque<std::int32_t> codes_;
  std::uint64_t arrivals_ = 0;
};

}  // namespace console
