/*
 * The two final screens: a solved case shows the confession and announcement in fixed colours, and
 * an expired timer shows its lines; each ends the program.
 */
#include "game/endings.h"

#include "console/core/page_helpers.h"
#include "game/print_steps.h"
#include "game/texts.h"

namespace game {

namespace {
constexpr double yellow = 14;
constexpr double blue = 1;
}  // namespace

void solved_ending(console::Console& con) {
  con.step(666);
  con.step(667);
  con.set_colours(yellow, blue);
  console::show_prompted_page(con, 668, texts::confession);
  console::show_page(con, 691, texts::closing_announcement);
  con.step(697);
  con.end_program();
}

void timeout_ending(console::Console& con) {
  con.step(731);
  con.step(732);
  con.clear_screen();
  print_lines(con, 733, texts::timeout_lines);
  con.step(735);
  // present_frame shows the lines before the program ends, since no key wait follows.
  con.present_frame();
  con.step(736);
  con.end_program();
}

}  // namespace game
