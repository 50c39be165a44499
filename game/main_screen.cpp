#include "game/main_screen.h"

#include <string>

#include "console/core/page_helpers.h"
#include "game/print_steps.h"
#include "game/texts.h"
#include "game/world_map.h"

namespace game {

namespace {

constexpr int first_empty_row_line = 96;
constexpr int title_box_first_line = 99;

// The compass is drawn from these pieces; "N" and "S" stand in column 39, above and below the
// "+" of row 12, "W" in column 37 and "E" in column 41.
const std::string compass_indent(38, ' ');
const std::string compass_left_arm = "*" + std::string(33, '-') + "* ";
const std::string compass_centre = " + ";
const std::string compass_right_arm = " *" + std::string(36, '-') + "*";

// The direction's letter when the exits text names it, otherwise `absent`.
std::string_view compass_letter(console::Console& con, const GameState& state, Direction direction,
                                std::string_view absent) {
  return exits_name(con, state, direction) ? direction_name(direction).substr(0, 1) : absent;
}

}  // namespace

void draw_compass(console::Console& con, const GameState& state) {
  con.step(106);
  print_piece(con, compass_indent);
  con.step(107);
  console::print_line(con, compass_letter(con, state, Direction::north, ""));
  con.step(108);
  print_piece(con, compass_left_arm);
  con.step(109);
  print_piece(con, compass_letter(con, state, Direction::west, " "));
  con.step(110);
  print_piece(con, compass_centre);
  con.step(111);
  print_piece(con, compass_letter(con, state, Direction::east, " "));
  con.step(112);
  console::print_line(con, compass_right_arm);
  con.step(113);
  print_piece(con, compass_indent);
  con.step(114);
  console::print_line(con, compass_letter(con, state, Direction::south, ""));
}

void draw_main_screen(console::Console& con, const GameState& state) {
  con.step(95);
  con.clear_screen();
  for (int line = first_empty_row_line; line < title_box_first_line; ++line) {
    con.step(line);
    console::print_line(con, "");
  }
  print_lines(con, title_box_first_line, texts::title_box);
  draw_compass(con, state);
  con.step(115);
  console::print_line(con, "");
  con.step(116);
  console::print_line(con, texts::hint_line);
  con.step(117);
  console::print_line(con, "");
}

}  // namespace game
