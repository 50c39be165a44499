/*
 * Step-numbered printing: print_lines gives each line its own consecutive step, and print_piece
 * prints text on the current row without ending the line.
 */
#include "game/print_steps.h"

#include "console/core/page_helpers.h"

namespace game {

void print_lines(console::Console& con, int first_line, texts::Lines lines) {
  int line = first_line;
  for (std::string_view text : lines) {
    con.step(line++);
    console::print_line(con, text);
  }
}

void print_piece(console::Console& con, std::string_view text) {
  const console::text_string piece{text};
  con.fit_on_row(piece);
  con.print_text(piece, false);
}

}  // namespace game
