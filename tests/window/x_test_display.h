#pragma once
// The test's own connection to the X display: finds the console's window, reads its pixels
// back, gives it the keyboard focus or takes it away, types on the keyboard (XTest) and sends it
// what a window manager would.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/render/cell_decoder.h"

namespace console::testing {

struct WindowGeometry {
  int width = 0;
  int height = 0;
};

class XTestDisplay {
 public:
  // The display of DISPLAY, or the one named.
  explicit XTestDisplay(const char* name = nullptr);
  ~XTestDisplay();
  XTestDisplay(const XTestDisplay&) = delete;
  XTestDisplay& operator=(const XTestDisplay&) = delete;

  // Waits for a viewable top-level window with this title, and focuses it.
  std::optional<Window> wait_for_window(const std::string& title,
                                        std::chrono::milliseconds timeout);
  // Gives `window` the keyboard focus, as a click would; true when it has it. No window
  // manager is needed.
  bool focus(Window window);
  // A small window of the test's own, shown, for the focus to go to.
  Window open_other_window();
  WindowGeometry geometry(Window window);
  // The window's pixels, RGB, row by row; `width` and `height` as it stands now.
  std::vector<Rgb> capture(Window window, WindowGeometry& size);
  // The 640x400 picture, when the window has that size.
  std::optional<Picture> capture_frame(Window window);
  // What the window manager sends when the close button is clicked.
  void send_close(Window window);
  // What the window manager does when the frame is dragged to a new size.
  void resize(Window window, WindowGeometry size);
  // What a session manager or a tiling window manager may do.
  void destroy(Window window);
  // What xkill does: the server ends the connection of the window's client.
  void kill_client(Window window);
  // Sees every top-level window made from now on, for when_named.
  void watch_new_windows();
  // Waits for a window made since watch_new_windows to be named `title`, then `delay` more: for
  // what a script or a window rule may do to a window as it appears. Which window, or none.
  // Requests on a window that is gone by then fail: set an error handler that lets them.
  std::optional<Window> when_named(const std::string& title, std::chrono::milliseconds delay,
                                   std::chrono::milliseconds timeout);
  // Takes the window manager's part: from now on a top-level window is shown only when
  // grant_map_request lets it.
  void manage_windows();
  // Waits for a window to ask to be shown and shows it; the size hints it had as it asked.
  std::optional<XSizeHints> grant_map_request(std::chrono::milliseconds timeout);
  // Presses and releases the key of `keysym` `times` times, as fast as the server takes them.
  void tap_key(KeySym keysym, int times);
  // Presses the keys of `keysyms` in turn and holds them down; release_keys lets them go in
  // the reverse order. Each goes to whichever window has the focus when it is sent.
  void hold_keys(const std::vector<KeySym>& keysyms);
  void release_keys(const std::vector<KeySym>& keysyms);

 private:
  Display* display_;
};

// Runs xdotool with the given arguments; true when it succeeded.
bool xdotool(const std::string& arguments);

// The text of row `row` (from 1) of a picture, each cell's glyph as one byte; '?' for a cell
// that is no glyph.
std::string picture_row(const Picture& picture, int row);

}  // namespace console::testing
