#pragma once
// A second X connection that watches the console's window for every key press and release, with
// the physical key's code, and for exposures. freeglut drops Pause, Scroll Lock, Caps Lock and
// Break and reports releases with the modifiers held at release time; the X events themselves
// carry everything the key queues need. Several clients may select key events on one window.
//
// The same connection sets the window-manager hints of the window.

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include "console/window/key_mapping.h"

namespace console {

class XKeyListener {
 public:
  struct Handlers {
    std::function<void(unsigned keycode, const XKeyPress& press)> press;
    std::function<void(unsigned keycode)> release;
    std::function<void()> exposed;
  };

  XKeyListener() = default;
  XKeyListener(const XKeyListener&) = delete;
  XKeyListener& operator=(const XKeyListener&) = delete;
  ~XKeyListener();

  bool open(const char* display_name, Window window);
  // Handles every event that has arrived.
  void drain(const Handlers& handlers);
  // The key presses and releases handled so far.
  std::uint64_t key_events_handled() const { return key_events_handled_; }
  // Waits up to `timeout` for an event to be waiting on the connection.
  void await_event(std::chrono::microseconds timeout);

  // The frame cannot be resized by dragging; full screen lifts that.
  void fix_size(int width, int height);
  void free_size();
  // Whether a window manager runs, which then handles full screen for the window.
  bool window_manager_present();
  // Without a window manager the window covers the screen, or goes back to `restored`, itself.
  void cover_screen();
  void restore(int x, int y, int width, int height);
  // Asks the window manager to keep the window above the others, and raises it.
  void keep_on_top();

 private:
  Display* display_ = nullptr;
  Window window_ = 0;
  std::uint64_t key_events_handled_ = 0;
};

}  // namespace console
