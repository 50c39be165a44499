#pragma once
// The game's shared data: one record for the whole run, passed to every part of the game.

#include <array>

#include "console/core/console.h"

namespace game {

inline constexpr int location_count = 22;
inline constexpr float start_location = 20;

struct GameState {
  float location = 0;
  // 0 while the item lies at its place, 1 once taken; nothing sets a flag back.
  float has_whiskey = 0;
  float has_cheese = 0;
  float has_shovel = 0;
  float has_poster = 0;
  float time_limit_minutes = 0;
  float time_limit_seconds = 0;
  float time_limit_total = 0;
  // Seconds since local midnight at which the time runs out.
  double time_out_at = 0;
  console::text_string command;
  // Index 1 to 22 is entry 0 to 21; read it through exits_text_at.
  std::array<console::text_string, location_count> exits_text;
};

// Steps 1 to 5: the start location and the four item flags.
void init_location_and_items(console::Console& con, GameState& state);
// Steps 19 to 45: the time limit and the 22 exits texts.
void init_time_limit_and_exits(console::Console& con, GameState& state);

}  // namespace game
