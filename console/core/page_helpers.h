#pragma once
// The helpers a program builds its pages from. Each one that waits honours the event flag on
// every pass of its loops.

#include <span>
#include <string_view>

#include "console/core/console.h"

namespace console {

// The prompt line of a prompted page.
inline constexpr std::string_view press_any_key = "PRESS ANY KEY...";

// fit_on_row, then the text without a line break, then a line break; "" is the line break alone.
void print_line(Console& con, std::string_view text);

// Polls read_key_text until it gives a key, which is consumed: the wait of one step, without
// emptying the queue first (a key already waiting ends it at once).
void await_key(Console& con);

// Two steps: `empty_line` discards waiting key texts, `empty_line + 1` waits for a key.
void wait_for_key(Console& con, int empty_line);

// clear_screen at `clear_line`, the lines from row 1 one step each, then wait_for_key.
void show_page(Console& con, int clear_line, std::span<const std::string_view> lines);

// As show_page, with an empty line and "PRESS ANY KEY..." before the wait.
void show_prompted_page(Console& con, int clear_line, std::span<const std::string_view> lines);

}  // namespace console
