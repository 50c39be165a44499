#pragma once
// Every end of the process, and why, in one place. The process ends only through end_process:
// while the console runs, its threads are alive and inside freeglut and Xlib, so no destructors
// or exit handlers may run under them.
//
// Exit codes:
//   0  ordinary: end_program's key, Ctrl+Break or Ctrl+Scroll Lock, the window closed or
//      destroyed (and an X error on it as it goes), and after a critical error.
//   1  display unusable: the window cannot be opened, its display is lost (the X server goes,
//      or the window's client is killed), or the display refuses a request that is not on the
//      window.
//   3  headless only: a critical error in a test, which a test expects by that code.
//   4  headless only: a program that neither idles nor ends keeps its test waiting.

#include <initializer_list>
#include <string_view>

namespace console {

enum class ExitCode : int {
  ordinary = 0,
  display_unusable = 1,
  headless_critical_error = 3,
  headless_hang = 4,
};

// Writes the parts as one line on stderr, cut short past 1 KiB, going on after a partial or
// interrupted write(2). Safe in a signal handler and with no memory left.
void write_error_line(std::initializer_list<std::string_view> parts) noexcept;

// Writes its line, if it has one, flushes stdio's streams and leaves with `code`. Only the
// first call ends the process; a thread that calls it after that waits for that end.
[[noreturn]] void end_process(ExitCode code,
                              std::initializer_list<std::string_view> line = {}) noexcept;

// A signal handler that may end the process calls this first: the thread it stopped may hold
// stdio's locks, so the process then ends without flushing.
void mark_signal_handler_entered() noexcept;

}  // namespace console
