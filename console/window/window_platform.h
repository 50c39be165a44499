#pragma once
// The console's platform on a real machine: the system clocks, sleeps, and the window thread's
// frame hand-off and message boxes.

#include "console/core/platform.h"
#include "console/render/frame_handoff.h"
#include "console/window/message_box_channel.h"

namespace console {

class ConsoleControl;

class WindowPlatform final : public Platform {
 public:
  // The console whose stop ends the wait of an open message box.
  void attach(const ConsoleControl& con) { console_ = &con; }

  double process_clock_ms() override;
  std::int64_t local_time_of_day_ms() override;
  void wait(double ms, WaitReason reason, KeyQueues& keys) override;
  void show_frame(const TextPage& page) override;
  bool ask_continue(const std::string& title, const std::string& text) override;
  [[noreturn]] void critical_error(const char* title, const char* text) noexcept override;

  FrameHandoff& frames() { return frames_; }
  MessageBoxChannel& boxes() { return boxes_; }

 private:
  const ConsoleControl* console_ = nullptr;
  FrameHandoff frames_;
  MessageBoxChannel boxes_;
};

// Memory set aside at start and given back when a critical error is shown, so that showing it
// does not fail for want of memory. The window thread gives it back as it takes the box up, not
// the thread that raised it, which may be in a signal handler. Only the first call frees it,
// whatever thread makes it: true for that one.
void reserve_critical_memory();
bool release_critical_memory() noexcept;

// Marks the calling thread as the window thread, which cannot wait for its own box.
void mark_window_thread();

}  // namespace console
