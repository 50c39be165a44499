#pragma once
// The two key queues: filled by the window thread, read by the game thread without waiting.
// Both are fixed rings allocated once, so a key arriving never asks for memory.

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace console {

class KeyQueues {
 public:
  static constexpr std::size_t text_capacity = 15;
  static constexpr std::size_t code_capacity = 8191;

  KeyQueues();

  // A key text arriving while 15 wait is dropped. A key text is one byte, or a zero byte and
  // a scan code.
  void push_text(const std::string& text);
  // A key code arriving while 8,191 wait drops the oldest.
  void push_code(std::int32_t code);
  // A key press as both queues see it; an empty text queues the code alone.
  void push_press(const std::string& text, std::int32_t code);

  // "" when the queue is empty.
  std::string pop_text();
  // 0 when the queue is empty.
  std::int32_t pop_code();

  std::size_t text_count() const;
  std::size_t code_count() const;

  // Waits up to `timeout` for a key text to arrive or for interrupt(); returns at once when a
  // key text is waiting or an interrupt came since the last wait.
  void wait_for_key(std::chrono::microseconds timeout);
  // Ends the current or the next wait_for_key: the console calls it when a pause or a stop is
  // requested, so a program waiting for a key honours them at once.
  void interrupt();

 private:
  struct KeyText {
    std::array<char, 2> bytes{};
    std::uint8_t length = 0;
  };

  void push_text_locked(const std::string& text);
  void push_code_locked(std::int32_t code);

  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::array<KeyText, text_capacity> texts_{};
  std::size_t text_head_ = 0;
  std::size_t text_size_ = 0;
  std::vector<std::int32_t> codes_;
  std::size_t code_head_ = 0;
  std::size_t code_size_ = 0;
  bool interrupted_ = false;
};

// The filling side of the queues: all that the window thread may do with them.
class KeyInput {
 public:
  explicit KeyInput(KeyQueues& keys) : keys_(keys) {}
  // A key press as both queues see it; an empty text queues the code alone.
  void press(const std::string& text, std::int32_t code) { keys_.push_press(text, code); }
  // The release of a key whose press queued `code`.
  void release(std::int32_t code) { keys_.push_code(-code); }

 private:
  KeyQueues& keys_;
};

}  // namespace console
