#include "console/window/x_errors.h"

#include <atomic>
#include <csignal>
#include <cstdio>

#include "console/window/display_unusable.h"

namespace console {
namespace {

// Set once, on the window thread, before any request on the window but its creation.
struct Watched {
  Window window = 0;
  Display* glut_display = nullptr;
  int glx_first_error = 0;
  std::function<void()> window_gone;
};
Watched watched;
std::atomic<bool> window_found_gone{false};

// Names the failed request, "X_GetGeometry (14.0)", or by its numbers where Xlib's database
// has no name for it (an extension's, which only a request could name); and the error.
[[noreturn]] void end_for(Display* display, const XErrorEvent& error) {
  char numbers[16];
  std::snprintf(numbers, sizeof numbers, "%d.%d", error.request_code, error.minor_code);
  char name[64] = "";
  if (error.request_code < 128) {
    char major[8];
    std::snprintf(major, sizeof major, "%d", error.request_code);
    XGetErrorDatabaseText(display, "XRequest", major, "", name, sizeof name);
  }
  char request[96];
  if (*name) {
    std::snprintf(request, sizeof request, "%s (%s)", name, numbers);
  } else {
    std::snprintf(request, sizeof request, "request %s", numbers);
  }
  char resource[24];
  std::snprintf(resource, sizeof resource, "0x%lx", error.resourceid);
  char text[128];
  XGetErrorText(display, error.error_code, text, sizeof text);
  end_display_refused(request, resource, text);
}

int on_x_error(Display* display, XErrorEvent* error) {
  if (judge_x_error(*error, watched.window, watched.glx_first_error) == XErrorVerdict::fatal) {
    end_for(display, *error);
  }
  if (display == watched.glut_display) watched.window_gone();
  window_found_gone.store(true);
  return 0;
}

int on_display_lost(Display*) {
  end_display_lost();
}

// GLX's errors for a drawable that is not there, counted from the extension's first error (the
// protocol's own header needs the whole of its wire types).
enum GlxError {
  glx_bad_drawable = 2,
  glx_bad_current_window = 5,
  glx_bad_current_drawable = 11,
  glx_bad_window = 12
};

bool is_drawable_gone(int error_code, int glx_first_error) {
  if (error_code == BadWindow || error_code == BadDrawable) return true;
  if (glx_first_error == 0) return false;
  switch (error_code - glx_first_error) {
    case glx_bad_drawable:
    case glx_bad_current_window:
    case glx_bad_current_drawable:
    case glx_bad_window:
      return true;
    default:
      return false;
  }
}

}  // namespace

XErrorVerdict judge_x_error(const XErrorEvent& error, Window window, int glx_first_error) {
  const bool on_the_window = window != 0 && error.resourceid == window;
  return on_the_window && is_drawable_gone(error.error_code, glx_first_error)
             ? XErrorVerdict::window_gone
             : XErrorVerdict::fatal;
}

void install_x_error_handlers() {
  XSetErrorHandler(on_x_error);
  XSetIOErrorHandler(on_display_lost);
  // A write to a connection that the server has closed would raise SIGPIPE and kill the process
  // with nothing said; ignored, the write fails and the loss reaches on_display_lost.
  std::signal(SIGPIPE, SIG_IGN);
}

void watch_window_for_x_errors(Window window, Display* glut_display, int glx_first_error,
                               std::function<void()> window_gone) {
  watched = {window, glut_display, glx_first_error, std::move(window_gone)};
}

bool x_errors_found_window_gone() {
  return window_found_gone.load();
}

}  // namespace console
