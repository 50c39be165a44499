#pragma once
// Runs a program on the console in a window of its own: the process's whole life.

#include "console/core/console.h"

namespace console {

class WindowPlatform;

// Sets up the console, starts the game, event timer and housekeeping threads, then runs the
// window on the calling thread. The process ends from the housekeeping thread (exit code 0), or
// with exit code 1 when the window cannot be opened or its display is lost; this never returns
// normally.
int run_window_program(Program program);
// The same on a platform that the caller keeps until the process ends, to read its frames.
int run_window_program(WindowPlatform& platform, Program program);

}  // namespace console
