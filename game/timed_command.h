#pragma once
// The command line typed at the prompt while the time left counts down on row 2.

#include "console/core/console.h"
#include "game/state.h"

namespace game {

// Steps 700 to 729: one line of upper-case letters and spaces, ended by Enter. Ends the game
// through the time-out ending when no time is left.
console::text_string read_timed_command(console::Console& con, const GameState& state);

}  // namespace game
