#include "console/core/process_end.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace console {
namespace {

std::atomic<bool> in_signal_handler{false};
std::atomic_flag ending = ATOMIC_FLAG_INIT;

}  // namespace

void write_error_line(std::initializer_list<std::string_view> parts) noexcept {
  char line[1024];
  std::size_t length = 0;
  for (const std::string_view part : parts) {
    for (const char c : part) {
      if (length + 1 < sizeof line) line[length++] = c;
    }
  }
  line[length++] = '\n';
  for (std::size_t written = 0; written < length;) {
    const ssize_t n = write(STDERR_FILENO, line + written, length - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

void end_process(ExitCode code, std::initializer_list<std::string_view> line) noexcept {
  // Two threads may find the same end at once (a lost display on both connections): the first
  // one's end is the process's, and the others wait for it.
  if (ending.test_and_set()) {
    for (;;) pause();
  }
  if (line.size() > 0) write_error_line(line);
  if (!in_signal_handler.load()) std::fflush(nullptr);
  _exit(static_cast<int>(code));
}

void mark_signal_handler_entered() noexcept {
  in_signal_handler.store(true);
}

}  // namespace console
