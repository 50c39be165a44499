#pragma once
// X errors on the console's two connections to its display, freeglut's and the keyboard's.
// Xlib's own handlers print and call exit(), whose destructors would run under the console's
// live threads and race its ordinary end; these end the process through end_process.
//
// A request on the window that fails because the window is gone (a buffer swap's upload or a
// geometry query still in flight as another program destroys it, or a property still being set
// as it is made) is the window's end, whether it comes before or after the destroy is seen. So
// is GLX's own error for a drawable that has gone, numbered from the extension's first error. Any
// other error is no ordinary end: its line on stderr and the display-unusable exit code, at once. A
// lost connection ends the process at once.
//
// An error handler may make no requests. On freeglut's connection it does not return either:
// the GL driver would go on with what the failed request left unset (a window size read from
// nowhere, a framebuffer of gigabytes). An error there shows that connection alive, so the
// window's end follows at once, on the window thread, where the error arrives. An error on the
// keyboard's connection is only recorded: the window thread acts on it between its X calls.

#include <X11/Xlib.h>

#include <functional>

namespace console {

enum class XErrorVerdict { window_gone, fatal };

// `window`: the console's window, or 0 before it exists; `glx_first_error`: the GLX extension's
// first error code, or 0 without the extension.
XErrorVerdict judge_x_error(const XErrorEvent& error, Window window, int glx_first_error);

// Installed before the first connection opens; Xlib's handlers are process-wide, and so is the
// SIGPIPE that a write to a closed connection would raise, which they ignore.
void install_x_error_handlers();

// From now on a failed request on `window` that finds it gone is its end: on `glut_display`
// `window_gone` runs at once (it must not return), on another connection it is recorded.
void watch_window_for_x_errors(Window window, Display* glut_display, int glx_first_error,
                               std::function<void()> window_gone);

// Whether a request on the keyboard's connection has found the window gone.
bool x_errors_found_window_gone();

}  // namespace console
