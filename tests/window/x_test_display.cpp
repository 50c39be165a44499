/*
 * Gives a test its own X connection: an XTestDisplay opens one Display on construction, closes it
 * on destruction, and every method works through it. Waits run against steady_clock deadlines,
 * either by rereading the root's children or by reading events through next_event. when_named only
 * sees windows after watch_new_windows, and grant_map_request only gets requests after
 * manage_windows, because those calls select the root events the waits read. Captures read pixels
 * back with XGetImage, and key presses are injected through XTest.
 */
#include "tests/window/x_test_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace console::testing {
namespace {

// The next event on the connection, waited for until `deadline`; false at the deadline.
bool next_event(Display* display, XEvent& event, std::chrono::steady_clock::time_point deadline) {
  // XPending flushes the output queue and counts queued events; poll sleeps at most 5 ms for
  // socket data, so the deadline is rechecked every few milliseconds even when nothing arrives.
  while (XPending(display) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 5);
  }
  XNextEvent(display, &event);
  return true;
}

bool is_named(Display* display, Window window, const std::string& title) {
  char* name = nullptr;
  // Comparing a std::string with a null char* is undefined, so both the fetch result and the
  // pointer are checked first; an unnamed window simply does not match.
  const bool named = XFetchName(display, window, &name) && name && title == name;
  if (name) XFree(name);
  return named;
}

}  // namespace

XTestDisplay::XTestDisplay(const char* name) : display_(XOpenDisplay(name)) {
  // Throwing here stops the test at construction instead of passing a null Display to every later
  // call.
  if (!display_) throw std::runtime_error("no X display: run the test under with_xvfb.sh");
}

XTestDisplay::~XTestDisplay() {
  XCloseDisplay(display_);
}

std::optional<Window> XTestDisplay::wait_for_window(const std::string& title,
                                                    std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Each pass rereads the root's children, so a window that appears or is mapped between passes is
  // found on the next pass, 2 ms later.
  while (std::chrono::steady_clock::now() < deadline) {
    Window root_return, parent;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root_return, &parent, &children, &count);
    std::optional<Window> found;
    // XQueryTree lists children bottom to top, so the lowest matching viewable window wins.
    for (unsigned i = 0; i < count && !found; ++i) {
      XWindowAttributes attributes;
      if (is_named(display_, children[i], title) &&
          XGetWindowAttributes(display_, children[i], &attributes) &&
          attributes.map_state == IsViewable) {
        found = children[i];
      }
    }
    if (children) XFree(children);
    if (found) {
      // The focus result is not checked; the window is returned either way.
      focus(*found);
      return found;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return std::nullopt;
}

bool XTestDisplay::focus(Window window) {
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  Window focused = None;
  int revert = 0;
  // XGetInputFocus waits for a reply, and requests on one connection are handled in order, so the
  // focus it reports already reflects the XSetInputFocus above.
  XGetInputFocus(display_, &focused, &revert);
  return focused == window;
}

Window XTestDisplay::open_other_window() {
  const Window window =
      XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 64, 64, 0, 0, 0);
  XMapWindow(display_, window);
  XSync(display_, False);
  return window;
}

WindowGeometry XTestDisplay::geometry(Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  return {attributes.width, attributes.height};
}

std::vector<Rgb> XTestDisplay::capture(Window window, WindowGeometry& size) {
  size = geometry(window);
  // The size was read just before, so a resize between the two calls can make the image and size
  // disagree; a null image leaves the size set but the pixels empty.
  XImage* image = XGetImage(display_, window, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
  std::vector<Rgb> pixels;
  if (!image) return pixels;
  pixels.reserve(size.width * size.height);
  // A 24-bit visual in 32-bit pixels, the usual case, is read straight from the image data;
  // XGetPixel per pixel is slow enough to blur what the timings measure.
  const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                      image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
                      image->blue_mask == 0xFF;
  for (int y = 0; y < size.height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint8_t*>(image->data + y * image->bytes_per_line);
    for (int x = 0; x < size.width; ++x) {
      if (direct) {
        // In LSBFirst 32-bit data, the pixel 0x00336699 is stored as bytes 99 66 33 00, so bytes
        // 2, 1 and 0 give red 0x33, green 0x66 and blue 0x99.
        pixels.push_back({row[4 * x + 2], row[4 * x + 1], row[4 * x]});
        continue;
      }
      // The slow path still takes red, green and blue as the bytes at bits 16, 8 and 0 of the
      // pixel value.
      const unsigned long p = XGetPixel(image, x, y);
      pixels.push_back({static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                        static_cast<std::uint8_t>(p)});
    }
  }
  XDestroyImage(image);
  return pixels;
}

std::optional<Picture> XTestDisplay::capture_frame(Window window) {
  WindowGeometry size;
  std::vector<Rgb> pixels = capture(window, size);
  // Any other size, or a failed read, gives no picture at all rather than a partial one.
  if (size.width != 640 || size.height != 400 || pixels.empty()) return std::nullopt;
  return Picture{std::move(pixels)};
}

void XTestDisplay::send_close(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With NoEventMask the event goes to the client that created the window, as a window manager's
  // WM_DELETE_WINDOW message would.
  XSendEvent(display_, window, False, NoEventMask, &event);
  XSync(display_, False);
}

void XTestDisplay::resize(Window window, WindowGeometry size) {
  XResizeWindow(display_, window, size.width, size.height);
  XSync(display_, False);
}

void XTestDisplay::destroy(Window window) {
  XDestroyWindow(display_, window);
  XSync(display_, False);
}

void XTestDisplay::kill_client(Window window) {
  XKillClient(display_, window);
  XSync(display_, False);
}

void XTestDisplay::watch_new_windows() {
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  XSync(display_, False);
}

std::optional<Window> XTestDisplay::when_named(const std::string& title,
                                               std::chrono::milliseconds delay,
                                               std::chrono::milliseconds timeout) {
  const Atom wm_name = XInternAtom(display_, "WM_NAME", False);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::optional<Window> found;
  // Stops at the first match or at the deadline, whichever comes first.
  for (XEvent event; !found && next_event(display_, event, deadline);) {
    if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display_)) {
      // The name may come before the selection takes effect: look once the selection is in.
      XSelectInput(display_, event.xcreatewindow.window, PropertyChangeMask);
      XSync(display_, False);
      // The synced check catches a name set before PropertyChangeMask was selected, which no
      // PropertyNotify would report.
      if (is_named(display_, event.xcreatewindow.window, title)) found = event.xcreatewindow.window;
    } else if (event.type == PropertyNotify && event.xproperty.atom == wm_name &&
               is_named(display_, event.xproperty.window, title)) {
      found = event.xproperty.window;
    }
  }
  // The delay runs only after a match, never after a timeout.
  if (found) std::this_thread::sleep_for(delay);
  return found;
}

void XTestDisplay::manage_windows() {
  // Only one client may select SubstructureRedirectMask on a root, so this fails while a window
  // manager is running.
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureRedirectMask);
  XSync(display_, False);
}

std::optional<XSizeHints> XTestDisplay::grant_map_request(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (XEvent event; next_event(display_, event, deadline);) {
    // Redirected configure requests are held until granted, so each is applied exactly as asked,
    // with value_mask choosing which fields count.
    if (event.type == ConfigureRequest) {
      const XConfigureRequestEvent& asked = event.xconfigurerequest;
      XWindowChanges changes{
          asked.x,     asked.y,     asked.width, asked.height, asked.border_width,
          asked.above, asked.detail};
      XConfigureWindow(display_, asked.window, static_cast<unsigned>(asked.value_mask), &changes);
    } else if (event.type == MapRequest) {
      XSizeHints hints{};
      long supplied = 0;
      // The hints start zeroed, so a window with no WM_NORMAL_HINTS returns an empty set.
      XGetWMNormalHints(display_, event.xmaprequest.window, &hints, &supplied);
      XMapWindow(display_, event.xmaprequest.window);
      XSync(display_, False);
      return hints;
    }
  }
  return std::nullopt;
}

void XTestDisplay::tap_key(KeySym keysym, int times) {
  const KeyCode key = XKeysymToKeycode(display_, keysym);
  for (int i = 0; i < times; ++i) {
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
  }
  // XFlush only sends the presses; unlike hold_keys, nothing waits for the server to take them.
  XFlush(display_);
}

void XTestDisplay::hold_keys(const std::vector<KeySym>& keysyms) {
  for (const KeySym keysym : keysyms) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), True, CurrentTime);
  }
  XSync(display_, False);
}

void XTestDisplay::release_keys(const std::vector<KeySym>& keysyms) {
  // Reverse order lets a modifier pressed first stay down until the other keys are up.
  for (auto keysym = keysyms.rbegin(); keysym != keysyms.rend(); ++keysym) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, *keysym), False, CurrentTime);
  }
  XSync(display_, False);
}

bool xdotool(const std::string& arguments) {
  // std::system returns the shell's wait status, which is zero only when xdotool ran and exited
  // with status 0.
  return std::system(("xdotool " + arguments).c_str()) == 0;
}

std::string picture_row(const Picture& picture, int row) {
  std::string text;
  // Columns 1 to 80 of the row, each decoded from the picture; a negative glyph marks a cell with
  // no known glyph.
  for (int column = 1; column <= 80; ++column) {
    const DecodedCell cell = decode_cell(picture, row, column);
    text += cell.glyph < 0 ? '?' : static_cast<char>(cell.glyph);
  }
  return text;
}

}  // namespace console::testing
