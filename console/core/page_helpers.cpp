/*
 * Builds pages from Console's step, print and key calls. print_page gives each printed line its
 * own step, and every wait goes through await_key, which checks events before each poll and yields
 * between polls.
 */
#include "console/core/page_helpers.h"

namespace console {

void print_line(Console& con, std::string_view text) {
  const text_string line(text);
  con.fit_on_row(line);
  con.print_text(line, true);
}

void await_key(Console& con) {
  for (;;) {
    con.check_events();
    if (!con.read_key_text().empty()) return;
    con.yield_for_key();
  }
}

void wait_for_key(Console& con, int empty_line) {
  con.step(empty_line);
  while (!con.read_key_text().empty()) con.check_events();
  con.step(empty_line + 1);
  await_key(con);
}

namespace {

// Clears at `clear_line` and prints the lines one step each; returns the next step_line.
int print_page(Console& con, int clear_line, std::span<const std::string_view> lines) {
  con.step(clear_line);
  con.clear_screen();
  int line = clear_line + 1;
  for (std::string_view text : lines) {
    con.step(line++);
    print_line(con, text);
  }
  return line;
}

}  // namespace

void show_page(Console& con, int clear_line, std::span<const std::string_view> lines) {
  // The wait's two steps follow the last line: clear_line 10 with 3 lines prints at steps 11 to 13
  // and waits at 14 and 15.
  wait_for_key(con, print_page(con, clear_line, lines));
}

void show_prompted_page(Console& con, int clear_line, std::span<const std::string_view> lines) {
  int line = print_page(con, clear_line, lines);
  // With clear_line 10 and 3 lines, the empty line is step 14, the prompt is step 15, and the wait
  // is steps 16 and 17.
  con.step(line++);
  print_line(con, "");
  con.step(line++);
  print_line(con, press_any_key);
  wait_for_key(con, line);
}

}  // namespace console
