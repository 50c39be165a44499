#pragma once
// freeglut maps its window inside glutCreateWindow and waits there until the window is shown. A
// window destroyed first is never shown: under a window manager freeglut then waits for good,
// and nothing of the window thread's own runs. While the window thread is inside, a thread of
// this watch's own sees the window's end on the keyboard's connection.

#include <atomic>
#include <functional>
#include <thread>

#include "console/window/x_window_connection.h"

namespace console {

class NewWindowWatch {
 public:
  NewWindowWatch() = default;
  NewWindowWatch(const NewWindowWatch&) = delete;
  NewWindowWatch& operator=(const NewWindowWatch&) = delete;

  // From now on `connection`, which already watches the window, is the watch's until stop().
  // `gone` runs on the watch's thread once the window is destroyed or a request on the
  // connection finds it gone; it must not return.
  void start(XWindowConnection& connection, std::function<void()> gone);
  // Ends the watch, and the connection is the caller's again. A watch that has found the window
  // gone never ends: the caller then waits here for the end of the process.
  void stop();

 private:
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  int wake_ = -1;  // an eventfd that ends the thread's wait at once
};

}  // namespace console
