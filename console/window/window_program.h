#pragma once
// Runs a program on the console in a window of its own: the process's whole life.

#include "console/core/game_thread.h"

namespace console {

// Sets up the console, starts the game, event timer and housekeeping threads, then runs the
// window on the calling thread. The process ends from the housekeeping thread (exit code 0), or
// with exit code 1 when the window cannot be opened; this never returns normally.
int run_window_program(Program program);

}  // namespace console
