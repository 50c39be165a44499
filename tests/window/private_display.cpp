/*
 * Starts Xvfb as a child process and learns its display number from the server's own output. It
 * can then start openbox on that display, and later end both.
 */
#include "tests/window/private_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <thread>

namespace console::testing {
namespace {

// Bounds the wait for the server's number and for the window manager.
constexpr milliseconds server_patience{10000};

// A window manager shows that it runs by naming a window of its own on the root window.
bool window_manager_runs(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  // The property must hold exactly one window for a manager to count as running.
  const bool runs =
      XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                         &format, &count, &remaining, &data) == Success &&
      count == 1;
  if (data) XFree(data);
  return runs;
}

}  // namespace

PrivateDisplay::PrivateDisplay(const char* screen, const std::vector<std::string>& options) {
  // -displayfd 1 has Xvfb pick a free display number and write it to standard output, which
  // ProgramProcess reads as lines. -noreset stops a reset when its last client leaves.
  std::vector<std::string> command{"/usr/bin/Xvfb", "-displayfd", "1",   "-screen", "0",
                                   screen,          "-nolisten",  "tcp", "-noreset"};
  command.insert(command.end(), options.begin(), options.end());
  server_.emplace(command);
  const auto number = server_->wait_for_line([](auto& l) { return !l.empty(); }, server_patience);
  // If no line came in time, name_ stays empty.
  if (number) name_ = ":" + server_->lines()[*number];
}

bool PrivateDisplay::start_window_manager() {
  window_manager_.emplace(std::vector<std::string>{"/usr/bin/openbox"},
                          std::vector<std::string>{environment()});
  Display* display = XOpenDisplay(name_.c_str());
  if (!display) return false;
  bool runs = false;
  const auto deadline = std::chrono::steady_clock::now() + server_patience;
  // Polls every 10 ms until the check property appears or the patience runs out.
  while (!(runs = window_manager_runs(display)) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(10));
  }
  XCloseDisplay(display);
  return runs;
}

void PrivateDisplay::end() {
  // The window manager goes first, while its display still exists.
  window_manager_.reset();
  server_.reset();
}

}  // namespace console::testing
