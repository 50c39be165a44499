/*
 * Reads one command line while a countdown runs: read_timed_command records where the cursor
 * stands, saves the shown page to a second page and drains pending keys, then redraws each frame
 * from that saved copy, so the typed text and countdown never pile up over older frames. Each pass
 * reads one key, edits the line, prints the time left, and then either ends the game through the
 * time-out ending, returns on Enter, or loops.
 */
#include "game/timed_command.h"

#include "console/core/page_helpers.h"
#include "game/countdown.h"
#include "game/endings.h"

namespace game {

namespace {

constexpr double frames_per_second = 30;
constexpr float backspace = 8;
constexpr float enter = 13;
constexpr int shown_page = 0;
constexpr int saved_page = 1;
constexpr double countdown_row = 2;
constexpr double countdown_column = 32;

// Space, A to Z and a to z are the only codes that grow the line; lower-case letters are
// upper-cased after they are appended.
bool appends_to_line(float key_code) {
  return key_code == 32 || (key_code >= 65 && key_code <= 90) ||
         (key_code >= 97 && key_code <= 122);
}

// Steps 704 to 707: keys pressed before the input began never reach the typed line.
void empty_key_queues(console::Console& con) {
  // Loops until a pass reads key code 0 and its second text read is empty; the first text read of
  // each pass is discarded.
  for (;;) {
    con.step(704);
    con.step(705);
    const float key_code = static_cast<float>(con.read_key_code());
    con.step(706);
    con.read_key_text();
    con.step(707);
    const bool no_further_text = con.read_key_text().empty();
    if (key_code == 0 && no_further_text) return;
  }
}

// Steps 713 to 717.
void edit_line(console::Console& con, console::text_string& typed_text, float key_code) {
  con.step(713);
  if (key_code == backspace) {
    con.step(714);
    // Keeps all but the last character, so "LOOK" becomes "LOO".
    typed_text = con.left_text(typed_text, static_cast<double>(typed_text.size()) - 1);
    return;
  }
  con.step(715);
  if (!appends_to_line(key_code)) return;
  con.step(716);
  typed_text = con.concatenate(typed_text, con.char_text(key_code));
  con.step(717);
  typed_text = con.upper_case(typed_text);
}

console::text_string countdown_text(console::Console& con, float clock_minutes,
                                    float clock_seconds) {
  // Both numbers are formatted with this picture and the same position variable, and the two
  // results are joined into one text.
  static const console::text_string picture = " ###:##.###";
  std::size_t position = 0;
  const console::text_string minutes = con.format_number_picture(picture, position, clock_minutes);
  return minutes + con.format_number_picture(picture, position, clock_seconds);
}

}  // namespace

console::text_string read_timed_command(console::Console& con, const GameState& state) {
  con.step(700);
  const float input_column = static_cast<float>(con.cursor_column());
  con.step(701);
  const float input_row = static_cast<float>(con.cursor_row());
  con.step(703);
  con.copy_page(shown_page, saved_page);
  empty_key_queues(con);

  console::text_string typed_text;
  for (;;) {
    con.step(708);
    con.step(709);
    con.limit_loop_rate(frames_per_second);
    con.step(710);
    // Restoring the saved page erases the previous frame's line and countdown before they are
    // redrawn.
    con.copy_page(saved_page, shown_page);
    con.step(711);
    con.move_cursor(input_row, input_column);
    // The line is printed before this pass's key is applied, so a new key shows up only from the
    // next frame on.
    console::print_line(con, typed_text);
    con.step(712);
    const float key_code = static_cast<float>(con.read_key_code());
    edit_line(con, typed_text, key_code);

    con.step(719);
    const long double remaining_seconds =
        seconds_until_time_out(state.time_out_at, con.clock_seconds_since_midnight(0.001),
                               static_cast<double>(state.time_limit_total));
    con.step(720);
    const float clock_minutes = whole_minutes(remaining_seconds);
    con.step(721);
    const float clock_seconds = seconds_past_minutes(remaining_seconds, clock_minutes);
    con.step(722);
    con.move_cursor(countdown_row, countdown_column);
    con.print_text(countdown_text(con, clock_minutes, clock_seconds), true);
    // Checked before the frame is shown and before Enter: the frame without time left is
    // never presented and a command completed in it never returned.
    con.step(723);
    if (remaining_seconds <= 0) timeout_ending(con);
    con.step(724);
    con.present_frame();
    con.step(727);
    // Enter is tested only after the frame is presented, and auto refresh is resumed before the
    // line is returned.
    if (key_code == enter) {
      con.step(728);
      const console::text_string result = typed_text;
      con.step(729);
      con.resume_auto_refresh();
      return result;
    }
  }
}

}  // namespace game
