#include "console/core/game_thread.h"

#include <cfenv>
#include <csignal>
#include <new>

#include "console/core/critical_errors.h"
#include "console/core/process_end.h"

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace console {
namespace {

void on_arithmetic_trap(int) {
  mark_signal_handler_entered();
  critical_error("Critical Error", "Division by zero");
}

// The x87 unit computes long double with a 64-bit mantissa from here on.
void select_extended_precision() {
#if defined(__x86_64__) || defined(__i386__)
  fpu_control_t control = 0;
  _FPU_GETCW(control);
  control = (control & ~_FPU_EXTENDED) | _FPU_EXTENDED;
  _FPU_SETCW(control);
#endif
}

// The handler is the whole process's: an integer division by zero on any thread becomes the
// critical error "Division by zero", a floating-point one only on this thread, whose trap on it
// is enabled here.
void install_division_by_zero_trap() {
  struct sigaction action {};
  action.sa_handler = on_arithmetic_trap;
  sigemptyset(&action.sa_mask);
  sigaction(SIGFPE, &action, nullptr);
  // Floating-point division by zero traps too, not only the integer one.
  feenableexcept(FE_DIVBYZERO);
}

}  // namespace

void run_game_thread(ConsoleControl& control, const Program& program) {
  select_extended_precision();
  install_division_by_zero_trap();
  try {
    program(control.console());
    // A program that simply returns has ended too.
    control.request_stop();
    control.console().check_events();
  } catch (const ProgramStopped&) {
  } catch (const std::bad_alloc&) {
    out_of_memory(Allocation::program_steps);
  }
}

}  // namespace console
