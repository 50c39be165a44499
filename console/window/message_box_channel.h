#pragma once
// The message boxes the game thread raises and the window thread shows and answers.
//
// A run-time error box blocks the asking thread until it is answered or a stop is requested.
// A critical error box lives in static storage and is raised without allocating or locking, so
// it can come from a signal handler or after memory has run out.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "console/core/key_meaning.h"
#include "console/render/message_box_layout.h"

namespace console {

class MessageBoxChannel {
 public:
  // The asking thread: shows a Yes/No box and waits; false for No, or when `stopping()` turns
  // true first.
  bool ask(const std::string& title, const std::string& text,
           const std::function<bool()>& stopping);

  // The window thread. `box` receives the box to show; returns false when none is open.
  // `generation` changes whenever another box opens or the open one closes.
  std::uint64_t generation() const;
  bool open_box(MessageBoxCells& box) const;
  void answer(BoxAnswer answer);

 private:
  mutable std::mutex mutex_;
  std::condition_variable answered_;
  MessageBoxCells box_;
  bool open_ = false;
  BoxAnswer answer_ = BoxAnswer::none;
  std::uint64_t generation_ = 0;
};

// The answer a key gives to an open box, or none.
BoxAnswer box_answer_for_key(const KeyMeaning& key, BoxButtons buttons);

// Critical errors, raised by any thread, shown by the window thread.
namespace critical_box {
// Copies the texts into static storage and marks the box raised. Async-signal-safe.
void raise(const char* title, const char* text) noexcept;
bool raised() noexcept;
// The raised box's texts.
const char* title() noexcept;
const char* text() noexcept;
// The window thread: lays out the raised box (no allocation).
void lay_out(MessageBoxCells& box) noexcept;
}  // namespace critical_box

}  // namespace console
