#pragma once
// Printing that the game's screens share: lines one step each, and texts without a line break.

#include <string_view>

#include "console/core/console.h"
#include "game/texts.h"

namespace game {

// Each line with print_line, the first at step `first_line` and each further one a step later.
void print_lines(console::Console& con, int first_line, texts::Lines lines);

// fit_on_row, then the text without a line break.
void print_piece(console::Console& con, std::string_view text);

}  // namespace game
