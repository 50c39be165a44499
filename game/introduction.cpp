#include "game/introduction.h"

#include "console/core/page_helpers.h"
#include "game/print_steps.h"
#include "game/texts.h"

namespace game {

namespace {

constexpr int page_1_first_line = 47;
constexpr int page_2_clear_line = 68;

void show_blank_screen(console::Console& con) {
  con.step(86);
  con.clear_screen();
  con.step(88);
  console::print_line(con, "");
  con.step(89);
  console::print_line(con, "");
  // Unlike the pages, the blank screen takes a key that is already waiting.
  con.step(90);
  console::await_key(con);
}

}  // namespace

void set_play_colours(console::Console& con) {
  con.step(15);
  con.set_colours(8, 0);
  con.step(16);
  con.clear_screen();
}

void show_introduction(console::Console& con) {
  // Page 1 is drawn on the screen cleared at step 16.
  print_lines(con, page_1_first_line, texts::introduction_page_1);
  console::wait_for_key(con,
                        page_1_first_line + static_cast<int>(texts::introduction_page_1.size()));
  console::show_page(con, page_2_clear_line, texts::introduction_page_2);
  show_blank_screen(con);
}

void start_countdown(console::Console& con, GameState& state) {
  con.step(91);
  state.time_out_at =
      con.clock_seconds_since_midnight(0.001) + static_cast<double>(state.time_limit_total);
}

}  // namespace game
