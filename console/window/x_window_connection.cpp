/*
 * The keyboard's own connection to the display, apart from freeglut's. It opens before the window
 * exists, then watches the window for key, expose, focus and destroy events. drain() hands each
 * queued event to the window thread's handlers and counts key events, which the window thread
 * compares with freeglut's reports to decide whether to wait. The other requests change the
 * window's size hints, position and stacking, each flushed at once.
 */
#include "console/window/x_window_connection.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <ctime>

#include "console/window/new_window_hook.h"

namespace console {

XWindowConnection::~XWindowConnection() {
  // Null when open() failed or never ran.
  if (display_) XCloseDisplay(display_);
}

bool XWindowConnection::open() {
  // freeglut opens the display that DISPLAY names.
  display_ = XOpenDisplay(nullptr);
  if (!display_) return false;
  // Held keys repeat as presses without releases between them.
  XkbSetDetectableAutoRepeat(display_, True, nullptr);
  return true;
}

int XWindowConnection::first_error_of_extension(const char* name) {
  int major_opcode = 0, first_event = 0, first_error = 0;
  // Returns 0 without the extension, which judge_x_error takes as no GLX error to match.
  return XQueryExtension(display_, name, &major_opcode, &first_event, &first_error) ? first_error
                                                                                    : 0;
}

void XWindowConnection::watch(Window window) {
  window_ = window;
  // StructureNotifyMask brings the window's DestroyNotify, and FocusChangeMask brings the FocusOut
  // on which the window thread releases every key.
  XSelectInput(
      display_, window_,
      KeyPressMask | KeyReleaseMask | ExposureMask | FocusChangeMask | StructureNotifyMask);
  XFlush(display_);
}

void XWindowConnection::drain(const Handlers& handlers) {
  // XPending reads what has arrived without blocking, so the loop stops once the queue is empty.
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    switch (event.type) {
      case KeyPress: {
        ++key_events_handled_;
        char text[8];
        KeySym keysym = NoSymbol;
        // Modifiers apply to keysym and text but not to base, the first keysym: Shift+a gives
        // keysym XK_A, text "A" and base XK_a.
        const int length = XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
        const KeySym base = XLookupKeysym(&event.xkey, 0);
        handlers.press(event.xkey.keycode,
                       {base, keysym, {text, static_cast<std::size_t>(length)}, event.xkey.state});
        break;
      }
      case KeyRelease:
        ++key_events_handled_;
        handlers.release(event.xkey.keycode);
        break;
      case Expose:
        handlers.exposed();
        break;
      case FocusOut:
        handlers.focus_lost();
        break;
      case DestroyNotify:
        if (event.xdestroywindow.window == window_) handlers.destroyed();
        break;
      default:
        break;
    }
  }
}

void XWindowConnection::await_event(std::chrono::microseconds timeout) {
  // Returns at once when events are queued. Otherwise it waits on the socket until data arrives or
  // the timeout ends: 1500 microseconds becomes 0 seconds and 1,500,000 nanoseconds.
  if (XPending(display_) > 0) return;
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  const timespec limit{static_cast<time_t>(timeout.count() / 1'000'000),
                       static_cast<long>(timeout.count() % 1'000'000 * 1000)};
  ppoll(&connection, 1, &limit, nullptr);
}

bool XWindowConnection::destroyed_yet() {
  XEvent event;
  // Removes a pending DestroyNotify for the window from the queue, if there is one.
  return XCheckTypedWindowEvent(display_, window_, DestroyNotify, &event);
}

void XWindowConnection::fix_size(int width, int height) {
  XSizeHints hints{};
  add_fixed_size(hints, width, height);
  XSetWMNormalHints(display_, window_, &hints);
  XFlush(display_);
}

void XWindowConnection::free_size() {
  XSizeHints hints{};
  // Hints with no flags set drop the fixed size, so the window can take the screen's size.
  XSetWMNormalHints(display_, window_, &hints);
  XFlush(display_);
}

bool XWindowConnection::window_manager_present() {
  const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", True);
  // With only_if_exists set, an atom nobody interned means no manager advertises itself.
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False,
                                        XA_WINDOW, &type, &format, &count, &remaining, &data);
  const bool present = status == Success && count == 1;
  if (data) XFree(data);
  return present;
}

void XWindowConnection::cover_screen() {
  const Screen* screen = DefaultScreenOfDisplay(display_);
  XMoveResizeWindow(display_, window_, 0, 0, WidthOfScreen(screen), HeightOfScreen(screen));
  XFlush(display_);
}

void XWindowConnection::restore(int x, int y, int width, int height) {
  XMoveResizeWindow(display_, window_, x, y, width, height);
  XFlush(display_);
}

void XWindowConnection::keep_on_top() {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window_;
  event.xclient.message_type = XInternAtom(display_, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 1;  // add
  event.xclient.data.l[1] = static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_ABOVE", False));
  event.xclient.data.l[3] = 1;  // from an application
  XSendEvent(display_, DefaultRootWindow(display_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  // Raised as well, for when no window manager acts on the message.
  XRaiseWindow(display_, window_);
  XFlush(display_);
}

}  // namespace console
