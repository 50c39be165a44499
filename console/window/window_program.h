#pragma once
// Runs a program on the console in a window of its own: the process's whole life.

#include "console/core/console.h"

namespace console {

class WindowPlatform;

// Sets up the console, starts the game, event timer and housekeeping threads, then runs the
// window on the calling thread until the process ends (console/core/process_end.h):
// - with 0 from the housekeeping thread, once the game and event timer threads have
//   acknowledged a stop: end_program's key, Ctrl+Break or Ctrl+Scroll Lock, the window closed,
//   destroyed, or found gone by a failed request on it, from the moment it exists;
// - with 0 from the window thread after a critical error: when its box is answered, or at once
//   with its text on stderr when it comes on that thread or after the window has gone;
// - with 1 and a line on stderr when the window cannot be opened (no display, no display mode,
//   the keyboard's connection refused), when its display is lost, or when the display refuses a
//   request that is not on the window.
[[noreturn]] void run_window_program(Program program);
// The same on a platform that the caller keeps until the process ends, to read its frames.
[[noreturn]] void run_window_program(WindowPlatform& platform, Program program);

}  // namespace console
