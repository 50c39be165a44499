/*
 * The asking thread lays out a box and waits, while the window thread polls generation, copies the
 * open box and passes answers back, all under one mutex. Critical errors use fixed static buffers
 * instead.
 */
#include "console/window/message_box_channel.h"

#include <chrono>

namespace console {

bool MessageBoxChannel::ask(const std::string& title, const std::string& text,
                            const std::function<bool()>& stopping) {
  std::unique_lock lock(mutex_);
  lay_out_message_box(title.c_str(), text.c_str(), BoxButtons::yes_no, box_);
  open_ = true;
  answer_ = BoxAnswer::none;
  // Bumped on opening and again on closing, so the window thread sees each change even between two
  // boxes with identical cells.
  ++generation_;
  // A stop raises no notification here, so the wait looks at it every few milliseconds.
  while (answer_ == BoxAnswer::none && !stopping()) {
    answered_.wait_for(lock, std::chrono::milliseconds(5));
  }
  open_ = false;
  ++generation_;
  // A stop leaves answer_ at none, which reads as No.
  return answer_ == BoxAnswer::yes;
}

std::uint64_t MessageBoxChannel::generation() const {
  std::lock_guard lock(mutex_);
  return generation_;
}

bool MessageBoxChannel::open_box(MessageBoxCells& box) const {
  std::lock_guard lock(mutex_);
  if (open_) box = box_;
  return open_;
}

void MessageBoxChannel::answer(BoxAnswer answer) {
  std::lock_guard lock(mutex_);
  // Answers with no box open are dropped, and ask resets answer_, so a late key never answers the
  // next box.
  if (!open_ || answer == BoxAnswer::none) return;
  answer_ = answer;
  answered_.notify_all();
}

BoxAnswer box_answer_for_key(const KeyMeaning& key, BoxButtons buttons) {
  if (key.kind != KeyMeaning::Kind::queued) return BoxAnswer::none;
  const bool is_yes_no = buttons == BoxButtons::yes_no;
  switch (key.code) {
    case 13:
      return BoxAnswer::yes;
    case 27:
      // Escape gives No, or OK (yes) on a box with only OK.
      return is_yes_no ? BoxAnswer::no : BoxAnswer::yes;
    case 'y':
    case 'Y':
      return is_yes_no ? BoxAnswer::yes : BoxAnswer::none;
    case 'n':
    case 'N':
      return is_yes_no ? BoxAnswer::no : BoxAnswer::none;
    default:
      return BoxAnswer::none;
  }
}

namespace critical_box {
namespace {

char title_text[96];
char body_text[512];
std::atomic<bool> is_raised{false};
std::atomic_flag claimed = ATOMIC_FLAG_INIT;

void copy_text(char* to, std::size_t size, const char* from) noexcept {
  std::size_t i = 0;
  // Truncates to size - 1 and always terminates; a null source gives an empty string.
  for (; from && from[i] != '\0' && i + 1 < size; ++i) to[i] = from[i];
  to[i] = '\0';
}

}  // namespace

void raise(const char* title, const char* text) noexcept {
  // The first critical error is the one shown.
  if (claimed.test_and_set()) return;
  copy_text(title_text, sizeof title_text, title);
  copy_text(body_text, sizeof body_text, text);
  // A release store after the copies, paired with raised()'s acquire load, so a reader that sees
  // true also sees the whole texts.
  is_raised.store(true, std::memory_order_release);
}

bool raised() noexcept {
  return is_raised.load(std::memory_order_acquire);
}

const char* title() noexcept {
  return title_text;
}

const char* text() noexcept {
  return body_text;
}

void lay_out(MessageBoxCells& box) noexcept {
  lay_out_message_box(title_text, body_text, BoxButtons::ok, box);
}

}  // namespace critical_box
}  // namespace console
