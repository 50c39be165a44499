#pragma once
// The whole game, from its first screen to its end.

#include "console/core/console.h"

namespace game {

// Never returns normally: every end of the game goes through the console's end_program.
void run_game(console::Console& con);

}  // namespace game
