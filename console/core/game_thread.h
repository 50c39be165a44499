#pragma once
// What the game thread does around the program it runs.

#include "console/core/console_control.h"

namespace console {

// Selects extended precision, installs the division-by-zero trap, runs the program and, once it
// has stopped, acknowledges. Returns when the program has been stopped. A failed allocation in
// the program's steps is the critical error of its own allocation number.
void run_game_thread(ConsoleControl& control, const Program& program);

}  // namespace console
