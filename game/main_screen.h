#pragma once
// Rows 1 to 16 of the main screen: three empty rows, the title box, the compass and the hint.

#include "console/core/console.h"
#include "game/state.h"

namespace game {

// Steps 95 to 117, from a cleared screen.
void draw_main_screen(console::Console& con, const GameState& state);

// Steps 106 to 114: rows 11 to 13, a letter for each direction the exits text names.
void draw_compass(console::Console& con, const GameState& state);

}  // namespace game
