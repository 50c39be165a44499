#pragma once
// The two ends of a game that show screens of their own; both end the program.

#include "console/core/console.h"

namespace game {

// Steps 666 to 697: the confession and the next episode's announcement in yellow on blue.
[[noreturn]] void solved_ending(console::Console& con);

// Steps 731 to 736: the two lines of a game whose time ran out.
[[noreturn]] void timeout_ending(console::Console& con);

}  // namespace game
