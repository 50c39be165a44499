#pragma once
// From the first screen to the start of the countdown.

#include "console/core/console.h"
#include "game/state.h"

namespace game {

// Steps 15 and 16: the colours of play, dark grey on black, on a cleared screen.
void set_play_colours(console::Console& con);

// Steps 47 to 90: two pages, each closed by a key pressed after it is drawn, then a blank screen
// that any key closes, also one already waiting.
void show_introduction(console::Console& con);

// Step 91: the deadline is the clock now plus the time limit.
void start_countdown(console::Console& con, GameState& state);

}  // namespace game
