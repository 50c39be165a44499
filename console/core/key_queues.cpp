/*
 * Keeps two rings under one mutex: key texts in a fixed array of 15 two-byte slots, key codes in a
 * vector sized once to 8191 at construction. Each push locks, changes the ring and then notifies
 * arrived_ after unlocking. Pops and counts lock and give an empty value when nothing waits.
 * wait_for_key sleeps on arrived_ until a key text or an interrupt comes.
 */
#include "console/core/key_queues.h"

#include "console/core/critical_errors.h"

namespace console {

// Through allocate_or_fail, a failed allocation of the code ring becomes critical error #3 instead
// of an exception.
KeyQueues::KeyQueues()
    : codes_(allocate_or_fail(Allocation::key_code_queue,
                              [] { return std::vector<std::int32_t>(code_capacity); })) {}

void KeyQueues::push_text_locked(const std::string& text) {
  // Empty texts, texts over two bytes and texts arriving at a full ring are dropped without
  // notice.
  if (text.empty() || text.size() > 2 || text_size_ == text_capacity) return;
  // The free slot follows the last one: head 14 and size 3 give slot (14 + 3) % 15 = 2.
  KeyText& slot = texts_[(text_head_ + text_size_) % text_capacity];
  slot.length = static_cast<std::uint8_t>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) slot.bytes[i] = text[i];
  ++text_size_;
}

void KeyQueues::push_code_locked(std::int32_t code) {
  // 0 is what pop_code returns for an empty queue, so it is never queued.
  if (code == 0) return;
  if (code_size_ == code_capacity) {
    // When the ring is full, the head moves on and the oldest code is lost, so the new code still
    // finds a slot.
    code_head_ = (code_head_ + 1) % code_capacity;
    --code_size_;
  }
  codes_[(code_head_ + code_size_) % code_capacity] = code;
  ++code_size_;
}

void KeyQueues::push_text(const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    push_text_locked(text);
  }
  arrived_.notify_all();
}

void KeyQueues::push_code(std::int32_t code) {
  {
    std::lock_guard lock(mutex_);
    push_code_locked(code);
  }
  arrived_.notify_all();
}

void KeyQueues::push_press(const std::string& text, std::int32_t code) {
  {
    std::lock_guard lock(mutex_);
    push_text_locked(text);
    push_code_locked(code);
  }
  arrived_.notify_all();
}

std::string KeyQueues::pop_text() {
  std::lock_guard lock(mutex_);
  if (text_size_ == 0) return {};
  const KeyText& slot = texts_[text_head_];
  std::string text(slot.bytes.data(), slot.length);
  text_head_ = (text_head_ + 1) % text_capacity;
  --text_size_;
  return text;
}

std::int32_t KeyQueues::pop_code() {
  std::lock_guard lock(mutex_);
  if (code_size_ == 0) return 0;
  const std::int32_t code = codes_[code_head_];
  code_head_ = (code_head_ + 1) % code_capacity;
  --code_size_;
  return code;
}

std::size_t KeyQueues::text_count() const {
  std::lock_guard lock(mutex_);
  return text_size_;
}

std::size_t KeyQueues::code_count() const {
  std::lock_guard lock(mutex_);
  return code_size_;
}

void KeyQueues::wait_for_key(std::chrono::microseconds timeout) {
  std::unique_lock lock(mutex_);
  // Only key texts end the wait early; codes alone do not. The predicate also covers spurious
  // wakeups.
  arrived_.wait_for(lock, timeout, [this] { return text_size_ > 0 || interrupted_; });
  // The flag is cleared however the wait ended, so one interrupt ends only one wait.
  interrupted_ = false;
}

void KeyQueues::interrupt() {
  {
    std::lock_guard lock(mutex_);
    interrupted_ = true;
  }
  arrived_.notify_all();
}

}  // namespace console
