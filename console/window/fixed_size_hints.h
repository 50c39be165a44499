#pragma once
// The console's window has one size: the window manager is told so in the size hints.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace console {

void add_fixed_size(XSizeHints& hints, int width, int height);

// Every top-level window made from now on carries the fixed size in the hints it is first shown
// with, `width` by `height`. This is done by a definition of Xlib's XSetWMProperties, which
// replaces Xlib's own for the whole process (and forwards to it); with no Xlib function to
// forward to, the window cannot be opened.
void fix_size_of_new_windows(int width, int height);

}  // namespace console
