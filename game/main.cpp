/*
 * The program's entry: run_window_program runs run_game with its console.
 */
#include "console/window/window_program.h"
#include "game/run_game.h"

int main() {
  console::run_window_program(game::run_game);
}
