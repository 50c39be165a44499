#pragma once
// The console's own X connection to its window, beside freeglut's.
//
// It sees every key press and release with the physical key's code (freeglut drops Pause,
// Scroll Lock, Caps Lock and Break, and reports releases with the modifiers held at release
// time), exposures, the loss of the keyboard focus, and the window's end, whoever destroys it
// (freeglut reports only its own close). Several clients may select these events on one window.
//
// It also asks of the window manager what freeglut cannot: a fixed size, staying on top; and
// where no window manager runs, it covers the screen itself for full screen.

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include "console/window/key_mapping.h"

namespace console {

class XWindowConnection {
 public:
  struct Handlers {
    std::function<void(unsigned keycode, const XKeyPress& press)> press;
    std::function<void(unsigned keycode)> release;
    std::function<void()> exposed;
    // The keys that are down now go up elsewhere.
    std::function<void()> focus_lost;
    std::function<void()> destroyed;
  };

  XWindowConnection() = default;
  XWindowConnection(const XWindowConnection&) = delete;
  XWindowConnection& operator=(const XWindowConnection&) = delete;
  ~XWindowConnection();

  // Opens the connection to the display that freeglut's connection is to; false when the
  // display refuses it.
  bool open();
  // The extension's first error code, or 0 when the display has no such extension.
  int first_error_of_extension(const char* name);
  // From now on the connection sees `window`'s events.
  void watch(Window window);

  // Handles every event that has arrived.
  void drain(const Handlers& handlers);
  // The key presses and releases handled so far.
  std::uint64_t key_events_handled() const { return key_events_handled_; }
  // Waits up to `timeout` for an event to be waiting on the connection.
  void await_event(std::chrono::microseconds timeout);
  // Whether the window's destruction has arrived, reading what has, without handling the rest.
  bool destroyed_yet();
  // The descriptor that becomes readable as more arrives.
  int descriptor() const { return ConnectionNumber(display_); }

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
