/*
 * Runs the whole game: the setup calls come in step-number order, and then the main loop never
 * returns.
 */
#include "game/run_game.h"

#include "game/command_chain.h"
#include "game/descriptions.h"
#include "game/introduction.h"
#include "game/main_screen.h"
#include "game/state.h"

namespace game {

namespace {

// Steps 94 to 120, one pass per command.
[[noreturn]] void run_main_loop(console::Console& con, GameState& state) {
  con.step(94);
  for (;;) {
    draw_main_screen(con, state);
    con.step(118);
    // Each call_sub_step here pairs with the return_from_sub_step that describe_location and
    // handle_command end with.
    con.call_sub_step();
    describe_location(con, state);
    con.step(119);
    con.call_sub_step();
    handle_command(con, state);
    con.step(120);
  }
}

}  // namespace

void run_game(console::Console& con) {
  GameState state;
  init_location_and_items(con, state);
  set_play_colours(con);
  init_time_limit_and_exits(con, state);
  show_introduction(con);
  start_countdown(con, state);
  run_main_loop(con, state);
}

}  // namespace game
