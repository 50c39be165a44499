#pragma once
// The text console's operations, as a program running on the game thread calls them. They
// belong to that thread (a headless test reads them while its program idles), except
// page_snapshot, which any thread may take. The console's own threads drive it through
// ConsoleControl (console_control.h).
//
// Numbers that the program passes are floating point; where one is used as a whole number it is
// rounded to the nearest integer, halves to the even one. Rows and columns count from 1.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "console/core/key_queues.h"
#include "console/core/platform.h"
#include "console/core/text_page.h"

namespace console {

using text_string = std::string;

enum class RuntimeError : int {
  return_without_call = 3,
  illegal_function_call = 5,
  subscript_out_of_range = 9,
};

// Thrown on the game thread once it has acknowledged a stop; the program's stack unwinds to
// the thread's entry, which then waits to be ended.
struct ProgramStopped {};

class Console {
 public:
  explicit Console(Platform& platform);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // --- Steps -------------------------------------------------------------------------------
  // Between two steps: honours the event flag (pause, stop, a pending run-time error), then
  // makes `line` the current step_line.
  void step(int line);
  // Inside a waiting loop: honours the event flag at the current step_line.
  void check_events();
  int step_line() const { return step_line_; }
  // Sub-steps: a call pushes the current step_line as its return point; a return pops it.
  void call_sub_step();
  void return_from_sub_step();
  std::size_t return_stack_depth() const { return return_stack_.size(); }
  // A failing operation: reported in the error box at the next check.
  void raise_error(RuntimeError error);

  // --- Page 0, the page that is shown and written ---------------------------------------------
  void print_text(const text_string& text, bool line_break);
  void fit_on_row(const text_string& text);
  void clear_screen();
  void set_colours(double foreground, double background);
  void move_cursor(double row, double column);
  int cursor_row() const;
  int cursor_column() const;
  int screen_width() const { return screen_columns; }
  void copy_page(double from, double to);
  // A copy of a page as it stands, for tests and the renderer.
  TextPage page_snapshot(int page = 0) const;

  // --- Refresh --------------------------------------------------------------------------------
  // Shows page 0 now. Under automatic refresh it asks the housekeeping thread for the frame and
  // waits until that thread has rendered it, which leaves refresh on demand; on demand it
  // renders at once.
  void present_frame();
  void resume_auto_refresh();

  // --- Keys -----------------------------------------------------------------------------------
  // Neither read waits.
  text_string read_key_text();
  std::int32_t read_key_code();
  // A poll's yield: gives up the processor until a key arrives or a pause or a stop is
  // requested, at most key_poll_ms.
  static constexpr double key_poll_ms = 10;
  void yield_for_key();

  // --- Time -----------------------------------------------------------------------------------
  double clock_seconds_since_midnight(double step);
  void limit_loop_rate(double passes_per_second);

  // --- Numbers and texts ------------------------------------------------------------------------
  // Fills the next numeric field of `picture` from `position` with `value`; returns the text
  // from `position` to the end of that field (and the rest when no field follows) and moves
  // `position` past it.
  text_string format_number_picture(const text_string& picture, std::size_t& position,
                                    double value);
  text_string concatenate(const text_string& a, const text_string& b) const { return a + b; }
  text_string upper_case(const text_string& text) const;
  text_string char_text(double code);
  text_string left_text(const text_string& text, double count) const;

  // --- Ending -------------------------------------------------------------------------------
  // "Press any key to continue" on row 25, then stops the program at the next key.
  [[noreturn]] void end_program();

 private:
  friend class ConsoleControl;

  void put_character(std::uint8_t character);
  void line_feed();
  void render_now();
  // The threads' side, which ConsoleControl opens to them.
  void housekeeping_pass();
  void request_stop();

  Platform& platform_;
  KeyQueues keys_;

  mutable std::mutex page_mutex_;
  std::vector<TextPage> pages_;
  int row_ = 1;
  int column_ = 1;
  bool held_ = false;
  colour_byte colour_;
  int scroll_top_ = 1;
  int scroll_bottom_ = 24;
  std::uint64_t page_generation_ = 0;
  std::uint64_t rendered_generation_ = ~std::uint64_t{0};

  // How page 0 reaches the screen. Each state is left by one thread only: the game thread
  // leaves automatic (present_frame) and on_demand (resume_auto_refresh, end_program), the
  // housekeeping thread leaves frame_asked once it has rendered the page.
  enum class Refresh {
    automatic,    // the housekeeping thread renders a changed page on every second pass
    frame_asked,  // present_frame waits for the housekeeping thread to render the page
    on_demand,    // present_frame renders at once on the game thread
  };
  std::atomic<Refresh> refresh_{Refresh::automatic};
  std::uint64_t housekeeping_passes_ = 0;

  int step_line_ = 0;
  std::vector<int> return_stack_;
  int pending_error_ = 0;
  int pending_error_line_ = 0;
  std::atomic<bool> pause_requested_{false};
  std::atomic<bool> stop_requested_{false};
  std::atomic<bool> game_acknowledged_{false};

  std::int64_t clock_base_ms_ = 0;
  double clock_origin_ms_ = 0;
  bool loop_started_ = false;
  double loop_due_ms_ = 0;
};

// A program on the console: it runs on the game thread and calls the operations above.
using Program = std::function<void(Console&)>;

// A number used as a whole number: rounded to the nearest one, halves to the even one, into
// `whole` if it lies within [low, high]; false (and `whole` untouched) otherwise, NaN included.
bool whole_in_range(double value, long low, long high, long& whole);

}  // namespace console
