/*
 * Sets the game state's starting values, each assignment on a step of its own.
 */
#include "game/state.h"

#include "game/world_map.h"

namespace game {

void init_location_and_items(console::Console& con, GameState& state) {
  con.step(1);
  state.location = start_location;
  con.step(2);
  state.has_whiskey = 0;
  con.step(3);
  state.has_cheese = 0;
  con.step(4);
  state.has_shovel = 0;
  con.step(5);
  state.has_poster = 0;
}

void init_time_limit_and_exits(console::Console& con, GameState& state) {
  con.step(19);
  state.time_limit_minutes = 30;
  con.step(20);
  state.time_limit_seconds = 0;
  con.step(21);
  // 30 minutes and 0 seconds give 1800 seconds.
  state.time_limit_total = 60.0f * state.time_limit_minutes + state.time_limit_seconds;
  for (const ExitsRow& row : exits_table) {
    con.step(row.step_line);
    // Table location L, from 1 to 22, goes to slot L - 1.
    state.exits_text[row.location - 1] = row.text;
  }
}

}  // namespace game
