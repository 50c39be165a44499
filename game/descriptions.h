#pragma once
// The description of the current location, rows 17 on of the main screen.

#include <array>

#include "console/core/console.h"
#include "game/state.h"

namespace game {

struct DescriptionBlock {
  int location;
  int entry_line;
  // The flag of the item that lies here, or nullptr; its item line shows while the flag is 0.
  float GameState::*item_flag;
};

// One block per location, in index order.
extern const std::array<DescriptionBlock, location_count> description_blocks;

// Steps 122 to 145, a sub-step: tests every location in turn and calls the current one's block.
void describe_location(console::Console& con, const GameState& state);

}  // namespace game
