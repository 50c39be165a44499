#pragma once
// What the console does to its window as freeglut makes it, before a window manager or another
// program can see it: the window has one size, and the console watches it from its first
// request on.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>

namespace console {

void add_fixed_size(XSizeHints& hints, int width, int height);

struct NewWindowHook {
  // The fixed size, carried in the hints that every top-level window is first shown with.
  int width = 0;
  int height = 0;
  // Learns of the first top-level window made from now on, on the thread that makes it, before
  // any request on it but its creation reaches the server.
  std::function<void(Display* display, Window window)> made;
};

// Done by a definition of Xlib's XSetWMProperties, which replaces Xlib's own for the whole
// process (and forwards to it); with no Xlib function to forward to, the window cannot be
// opened.
void hook_new_windows(NewWindowHook hook);

}  // namespace console
