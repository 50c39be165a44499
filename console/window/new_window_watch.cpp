/*
 * Runs a thread that wakes when the X connection's descriptor is readable or stop() writes the
 * eventfd. It calls gone on that thread once the window is destroyed or an X error showed it gone.
 * The connection must outlive stop().
 */
#include "console/window/new_window_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

#include "console/window/x_errors.h"

namespace console {

void NewWindowWatch::start(XWindowConnection& connection, std::function<void()> gone) {
  wake_ = eventfd(0, EFD_CLOEXEC);
  thread_ = std::thread([this, &connection, gone = std::move(gone)] {
    pollfd waits[2] = {{connection.descriptor(), POLLIN, 0}, {wake_, POLLIN, 0}};
    for (;;) {
      if (connection.destroyed_yet() || x_errors_found_window_gone()) gone();
      if (stopping_.load()) return;
      // Without an eventfd the watch looks for the stop every few milliseconds.
      poll(waits, wake_ >= 0 ? 2 : 1, wake_ >= 0 ? -1 : 5);
    }
  });
}

void NewWindowWatch::stop() {
  if (!thread_.joinable()) return;
  // Set before the write, so the woken thread sees it and returns.
  stopping_.store(true);
  if (wake_ >= 0) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
  }
  thread_.join();
  if (wake_ >= 0) close(wake_);
}

}  // namespace console
