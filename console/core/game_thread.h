#pragma once
// What the game thread does around the program it runs.

#include "console/core/console_control.h"

namespace console {

// Selects extended precision, installs the division-by-zero trap, runs the program and, once it
// has stopped, acknowledges. Returns when the program has been stopped.
void run_game_thread(ConsoleControl& control, const Program& program);

// The x87 unit computes long double with a 64-bit mantissa from here on.
void select_extended_precision();

// A division by zero on this thread becomes the critical error "Division by zero".
void install_division_by_zero_trap(Platform& platform);

}  // namespace console
