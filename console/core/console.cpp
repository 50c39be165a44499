/*
 * Keeps page 0 and the other text pages with a cursor, a colour, a return stack and one deferred
 * error, and shares the pages with whoever calls housekeeping_pass under page_mutex_. Each step
 * goes through check_events, which reports a pending error through the platform's ask_continue,
 * blocks while paused and throws ProgramStopped once a stop is requested. Printing and page copies
 * onto page 0 bump page_generation_, and housekeeping_pass renders when it differs from
 * rendered_generation_, or at once when present_frame has asked for a frame. Clock and loop-rate
 * functions read the platform's process clock, offset by the time of day taken at construction.
 */
#include "console/core/console.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "console/core/critical_errors.h"

namespace console {
namespace {

// Deep enough for any program's nesting of sub-steps; beyond it the stack cannot grow.
constexpr std::size_t return_stack_capacity = 4096;
// 24 × 60 × 60 × 1000; the clock reading wraps at it.
constexpr std::int64_t milliseconds_per_day = 86'400'000;

// Turns the stored pending_error_ number back into its message; a number outside the three known
// errors reads as "Unknown error".
const char* error_text(int error) {
  switch (static_cast<RuntimeError>(error)) {
    case RuntimeError::return_without_call:
      return "Return without call";
    case RuntimeError::illegal_function_call:
      return "Illegal function call";
    case RuntimeError::subscript_out_of_range:
      return "Subscript out of range";
  }
  return "Unknown error";
}

}  // namespace

// Rounds with nearbyint, so under the default rounding 2.5 becomes 2, and 24.6 in 1..25 gives 25.
// NaN fails both comparisons and is rejected, and whole is written only on success.
bool whole_in_range(double value, long low, long high, long& whole) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= static_cast<double>(low) && rounded <= static_cast<double>(high))) return false;
  whole = static_cast<long>(rounded);
  return true;
}

// The time of day and the process clock are both read here; clock_seconds_since_midnight adds the
// process time elapsed since then to that time of day.
Console::Console(Platform& platform)
    : platform_(platform),
      pages_(allocate_or_fail(Allocation::text_pages,
                              [] { return std::vector<TextPage>(page_count); })),
      colour_(make_colour(7, 0, false)),
      clock_base_ms_(platform.local_time_of_day_ms()),
      clock_origin_ms_(platform.process_clock_ms()) {
  // Reserving the whole capacity up front means call_sub_step's push_back never reallocates, since
  // the size is capped at that capacity.
  allocate_or_fail(Allocation::return_stack,
                   [this] { return_stack_.reserve(return_stack_capacity); });
  set_critical_error_platform(&platform);
}

Console::~Console() {
  // The platform may go with its console; a critical error after it is no longer shown there.
  forget_critical_error_platform(&platform_);
}

// --- Steps ---------------------------------------------------------------------------------

void Console::step(int line) {
  // A pending error or stop from the previous step is handled before the new line becomes current;
  // if check_events throws, step_line_ keeps the old line.
  check_events();
  step_line_ = line;
}

void Console::check_events() {
  if (pending_error_ != 0) {
    char title[32];
    std::snprintf(title, sizeof title, "Unhandled Error #%d", pending_error_);
    char text[160];
    std::snprintf(text, sizeof text, "Line: %u (in %s)\n%s%s",
                  static_cast<unsigned>(pending_error_line_), "main module",
                  error_text(pending_error_), "\nContinue?");
    // Cleared before asking so that a later failure can be recorded; a refusal requests the stop
    // that the check below throws for.
    pending_error_ = 0;
    if (!platform_.ask_continue(title, text)) request_stop();
  }
  // A stop also ends the pause, which waits in 10 ms slices.
  while (pause_requested_.load() && !stop_requested_.load()) {
    platform_.wait(10, WaitReason::pause, keys_);
  }
  if (stop_requested_.load()) {
    // Set before throwing so the other side can see that the game has reached the stop.
    game_acknowledged_.store(true);
    throw ProgramStopped{};
  }
}

void Console::request_stop() {
  stop_requested_.store(true);
  // Interrupting the key queues wakes a wait that is blocked on keys.
  keys_.interrupt();
}

void Console::call_sub_step() {
  if (return_stack_.size() == return_stack_capacity) {
    critical_error("Critical Error", "Out of stack space");
  }
  // Pushes the line of the step that made the call.
  return_stack_.push_back(step_line_);
}

void Console::return_from_sub_step() {
  // An unmatched return becomes a deferred runtime error instead of popping an empty stack.
  if (return_stack_.empty()) {
    raise_error(RuntimeError::return_without_call);
    return;
  }
  return_stack_.pop_back();
}

void Console::raise_error(RuntimeError error) {
  if (pending_error_ != 0) return;  // the first failure of a step is the one reported
  pending_error_ = static_cast<int>(error);
  pending_error_line_ = step_line_;
}

// --- Page 0 --------------------------------------------------------------------------------

void Console::line_feed() {
  held_ = false;
  column_ = 1;
  // A row outside the scrolling area is moved to its bottom row and then scrolls like that row.
  // For example, with rows 1..24, a break on row 24 copies rows 2..24 onto 1..23 and blanks row 24
  // in the current colour.
  if (row_ < scroll_top_ || row_ > scroll_bottom_) {
    // Outside the scrolling area a line break goes on to its bottom row.
    row_ = scroll_bottom_;
  } else if (row_ < scroll_bottom_) {
    ++row_;
    return;
  }
  TextPage& page = pages_[0];
  for (int row = scroll_top_; row < scroll_bottom_; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      page.at(row, column) = page.at(row + 1, column);
    }
  }
  for (int column = 1; column <= screen_columns; ++column) {
    page.at(scroll_bottom_, column) = Cell{' ', colour_};
  }
}

void Console::put_character(std::uint8_t character) {
  // After 80 characters from column 1 the cursor is held on column 80; the 81st character first
  // breaks to column 1 of the next row.
  if (held_) line_feed();
  pages_[0].at(row_, column_) = Cell{character, colour_};
  if (column_ == screen_columns) {
    held_ = true;  // wraps when more text follows
  } else {
    ++column_;
  }
}

void Console::print_text(const text_string& text, bool line_break) {
  // The lock is held for the whole text, so a render never sees half of it, and the generation
  // rises once per call.
  std::lock_guard lock(page_mutex_);
  for (char c : text) put_character(static_cast<std::uint8_t>(c));
  if (line_break) line_feed();
  ++page_generation_;
}

void Console::fit_on_row(const text_string& text) {
  std::lock_guard lock(page_mutex_);
  // Nothing happens at the start of a row or on a held cursor. At column 75, a 7-character text
  // needs columns 75..81, which is past 80, so it breaks first.
  if (text.empty() || column_ == 1 || held_) return;
  if (column_ + static_cast<long>(text.size()) - 1 > screen_columns) line_feed();
}

void Console::clear_screen() {
  std::lock_guard lock(page_mutex_);
  pages_[0].cells.fill(Cell{' ', colour_});
  row_ = 1;
  column_ = 1;
  held_ = false;
  ++page_generation_;
}

void Console::set_colours(double foreground, double background) {
  long fg = 0;
  long bg = 0;
  // Foreground values 16..31 set the third make_colour flag and keep the low four bits, so 20
  // gives colour 4 with the flag. Background keeps three bits, so 8..15 act as 0..7.
  if (!whole_in_range(foreground, 0, 31, fg) || !whole_in_range(background, 0, 15, bg)) {
    raise_error(RuntimeError::illegal_function_call);
    return;
  }
  std::lock_guard lock(page_mutex_);
  colour_ = make_colour(static_cast<int>(fg & 15), static_cast<int>(bg & 7), fg >= 16);
}

void Console::move_cursor(double row, double column) {
  long r = 0;
  long c = 0;
  // Invalid input leaves the cursor untouched and only records the error.
  if (!whole_in_range(row, 1, screen_rows, r) || !whole_in_range(column, 1, screen_columns, c)) {
    raise_error(RuntimeError::illegal_function_call);
    return;
  }
  std::lock_guard lock(page_mutex_);
  row_ = static_cast<int>(r);
  column_ = static_cast<int>(c);
  held_ = false;
}

int Console::cursor_row() const {
  std::lock_guard lock(page_mutex_);
  // A held cursor reads as the next row, but not below the scrolling rows.
  if (held_) return std::min(row_ + 1, 24);
  return row_;
}

int Console::cursor_column() const {
  std::lock_guard lock(page_mutex_);
  // A held cursor reads as column 1, matching the row that cursor_row reports.
  return held_ ? 1 : column_;
}

void Console::copy_page(double from, double to) {
  long source = 0;
  long target = 0;
  // Only a copy onto page 0 changes what is shown, so only that bumps the generation.
  if (!whole_in_range(from, 0, page_count - 1, source) ||
      !whole_in_range(to, 0, page_count - 1, target)) {
    raise_error(RuntimeError::illegal_function_call);
    return;
  }
  std::lock_guard lock(page_mutex_);
  pages_[target] = pages_[source];
  if (target == 0) ++page_generation_;
}

TextPage Console::page_snapshot(int page) const {
  std::lock_guard lock(page_mutex_);
  // at() throws std::out_of_range for a page index outside the vector.
  return pages_.at(page);
}

// --- Refresh -------------------------------------------------------------------------------

void Console::render_now() {
  // The copy and the generation it matches are taken together under the lock; show_frame runs
  // outside it so drawing never blocks printing.
  TextPage snapshot;
  {
    std::lock_guard lock(page_mutex_);
    snapshot = pages_[0];
    rendered_generation_ = page_generation_;
  }
  platform_.show_frame(snapshot);
}

void Console::present_frame() {
  // On demand, the frame is rendered on this thread. Otherwise it asks housekeeping_pass for a
  // frame and waits in 1 ms slices until that pass renders and switches to on_demand, checking
  // events so that a stop or pause can interrupt.
  if (refresh_.load() == Refresh::on_demand) {
    render_now();
    return;
  }
  refresh_.store(Refresh::frame_asked);
  while (refresh_.load() != Refresh::on_demand) {
    platform_.wait(1, WaitReason::frame_handover, keys_);
    check_events();
  }
}

void Console::resume_auto_refresh() {
  // After present_frame, refresh stays on demand until this call.
  refresh_.store(Refresh::automatic);
}

void Console::housekeeping_pass() {
  ++housekeeping_passes_;
  const Refresh refresh = refresh_.load();
  if (refresh == Refresh::frame_asked) {
    render_now();
    refresh_.store(Refresh::on_demand);
    return;
  }
  // Under automatic refresh, only every second pass looks for a change, and only a change in the
  // generation renders.
  if (housekeeping_passes_ % 2 != 0 || refresh != Refresh::automatic) return;
  bool changed = false;
  {
    std::lock_guard lock(page_mutex_);
    changed = page_generation_ != rendered_generation_;
  }
  if (changed) render_now();
}

// --- Keys ----------------------------------------------------------------------------------

text_string Console::read_key_text() {
  return keys_.pop_text();
}

std::int32_t Console::read_key_code() {
  return keys_.pop_code();
}

void Console::yield_for_key() {
  platform_.wait(key_poll_ms, WaitReason::key_poll, keys_);
}

// --- Time ----------------------------------------------------------------------------------

double Console::clock_seconds_since_midnight(double step) {
  // The step must be positive and finite; NaN fails the first test.
  if (!(step > 0) || std::isinf(step)) {
    raise_error(RuntimeError::illegal_function_call);
    return 0;
  }
  if (pending_error_ != 0) return 0;
  const auto elapsed_ms =
      static_cast<std::int64_t>(std::floor(platform_.process_clock_ms() - clock_origin_ms_));
  // Wraps at midnight: a base of 86,399,000 ms plus 2,000 elapsed gives 1,000.
  const auto ms = static_cast<double>((clock_base_ms_ + elapsed_ms) % milliseconds_per_day);
  // A step longer than two days takes every reading of the day to 0; in milliseconds it may
  // not even be a finite number.
  if (step > 2 * static_cast<double>(milliseconds_per_day) / 1000) return 0;
  // Counted in milliseconds so that the step 0.001 gives exactly the milliseconds / 1000.
  const double step_ms = step * 1000;
  // Rounded to the nearest step: 45,678 ms with step 0.5 gives 500 ms steps, 91.356 rounds to 91,
  // and the result is 45.5.
  const double steps = std::nearbyint(ms / step_ms);
  // A step so fine that the count of steps overflows: the reading is a multiple already.
  if (std::isinf(steps)) return ms / 1000;
  return steps * step_ms / 1000;
}

void Console::limit_loop_rate(double passes_per_second) {
  // Checked before dividing: the game thread traps a division by zero.
  if (!(passes_per_second > 0) || 1000 / passes_per_second > 60'000) {
    raise_error(RuntimeError::illegal_function_call);
    return;
  }
  const double period_ms = 1000 / passes_per_second;
  const double now = platform_.process_clock_ms();
  // A first call, or a clock reading before the due time, starts the schedule without waiting.
  if (!loop_started_ || now < loop_due_ms_) {
    loop_started_ = true;
    loop_due_ms_ = now;
    return;
  }
  const double next_due = loop_due_ms_ + period_ms;
  if (now < next_due) {
    // Waits in 9 ms slices and checks events between them; the final slice of under 10 ms waits
    // only what remains.
    for (;;) {
      const double remaining = next_due - platform_.process_clock_ms();
      if (remaining <= 0) break;
      if (remaining < 10) {
        platform_.wait(remaining, WaitReason::frame_pacing, keys_);
        break;
      }
      platform_.wait(9, WaitReason::frame_pacing, keys_);
      check_events();
    }
    loop_due_ms_ = next_due;
  } else if (now - next_due <= 32) {
    loop_due_ms_ = next_due;
  } else {
    loop_due_ms_ = now;  // too late to catch up: the schedule starts again
  }
}

// --- Texts ---------------------------------------------------------------------------------

text_string Console::upper_case(const text_string& text) const {
  text_string upper = text;
  for (char& c : upper) {
    // Only the ASCII letters a–z change; every other byte is kept.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

text_string Console::char_text(double code) {
  long whole = 0;
  if (!whole_in_range(code, 0, 255, whole)) {
    raise_error(RuntimeError::illegal_function_call);
    return {};
  }
  return text_string(1, static_cast<char>(whole));
}

text_string Console::left_text(const text_string& text, double count) const {
  const double rounded = std::nearbyint(count);
  // A rounded count of zero or less, or NaN, gives the empty text; a count at or past the length
  // gives the whole text.
  if (!(rounded > 0)) return {};
  if (rounded >= static_cast<double>(text.size())) return text;
  return text.substr(0, static_cast<std::size_t>(rounded));
}

// --- Ending --------------------------------------------------------------------------------

void Console::end_program() {
  {
    std::lock_guard lock(page_mutex_);
    // The scrolling area shrinks to row 25 alone, so the prompt is written and stays on the bottom
    // row.
    scroll_top_ = scroll_bottom_ = screen_rows;
    for (int column = 1; column <= screen_columns; ++column) {
      pages_[0].at(screen_rows, column) = Cell{' ', colour_};
    }
    row_ = screen_rows;
    column_ = 1;
    held_ = false;
    for (char c : std::string_view("Press any key to continue")) {
      put_character(static_cast<std::uint8_t>(c));
    }
    ++page_generation_;
  }
  // Drains keys typed before the prompt, so only a later key ends the program.
  while (!keys_.pop_text().empty()) {
  }
  // Automatic refresh lets housekeeping show the prompt while this loop polls for a key.
  refresh_.store(Refresh::automatic);
  for (;;) {
    check_events();
    if (!read_key_text().empty()) break;
    yield_for_key();
  }
  request_stop();
  check_events();
  throw ProgramStopped{};  // not reached: the check above acknowledges the stop
}

}  // namespace console
