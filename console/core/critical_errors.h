#pragma once
// Critical errors end the process at once, after a box with one button; no stop sequence runs.

#include "console/core/process_end.h"

namespace console {

class Platform;

// The numbered allocations, named in the "Out of memory" box.
enum class Allocation : int {
  text_pages = 1,
  return_stack = 2,
  key_code_queue = 3,
  frame_buffer = 4,
  window_texture = 5,
  program_steps = 6,  // any that the program's own steps make
};

// The platform that shows critical boxes: a console sets its own as it is built.
void set_critical_error_platform(Platform* platform);
// Unless another platform has been set since.
void forget_critical_error_platform(Platform* platform);

[[noreturn]] void critical_error(const char* title, const char* text) noexcept;
// Where no box can be shown: the box as one line on stderr, "Title: text", then the end with
// `code`. Safe in a signal handler.
[[noreturn]] void end_with_critical_error_line(ExitCode code, const char* title,
                                               const char* text) noexcept;
// "Out of memory" under "Critical Error #" and the allocation's number; allocates nothing.
[[noreturn]] void out_of_memory(Allocation allocation) noexcept;

// Runs `allocate`; a failed allocation inside it is the critical error of `allocation`.
template <typename Allocate>
auto allocate_or_fail(Allocation allocation, Allocate&& allocate) noexcept {
  try {
    return allocate();
  } catch (...) {
    out_of_memory(allocation);
  }
}

}  // namespace console
