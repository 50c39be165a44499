/*
 * Keeps one process-wide platform pointer, stored and read atomically, so that critical_error can
 * show its box on the platform last set from any thread and then end the process with a "Title:
 * text" line through end_with_critical_error_line.
 */
#include "console/core/critical_errors.h"

#include <atomic>
#include <cstdio>

#include "console/core/platform.h"

namespace console {
namespace {

std::atomic<Platform*> critical_platform{nullptr};

}  // namespace

void set_critical_error_platform(Platform* platform) {
  critical_platform.store(platform);
}

void forget_critical_error_platform(Platform* platform) {
  // The compare and the clear are one atomic step, so a platform that a newer console set in
  // between is kept.
  critical_platform.compare_exchange_strong(platform, nullptr);
}

void critical_error(const char* title, const char* text) noexcept {
  // With no platform set, no box is shown and the stderr line and the end follow directly.
  if (Platform* platform = critical_platform.load()) platform->critical_error(title, text);
  end_with_critical_error_line(ExitCode::ordinary, title, text);
}

void end_with_critical_error_line(ExitCode code, const char* title, const char* text) noexcept {
  end_process(code, {title, ": ", text});
}

void out_of_memory(Allocation allocation) noexcept {
  // Formatted into static storage: there may be no memory left to ask for.
  static char title[32];
  // For example, Allocation::return_stack gives the title "Critical Error #2".
  std::snprintf(title, sizeof title, "Critical Error #%d", static_cast<int>(allocation));
  critical_error(title, "Out of memory");
}

}  // namespace console
