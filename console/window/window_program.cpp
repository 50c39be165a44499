/*
 * Sets up the console's long-lived objects, starts three detached threads and hands the calling
 * thread to the window, whose run never returns.
 */
#include "console/window/window_program.h"

#include <filesystem>
#include <thread>

#include "console/core/game_thread.h"
#include "console/window/service_threads.h"
#include "console/window/window_platform.h"
#include "console/window/window_thread.h"

namespace console {
namespace {

void enter_program_folder() {
  std::error_code error;
  // On any error the working folder stays as it was.
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) std::filesystem::current_path(program.parent_path(), error);
}

}  // namespace

void run_window_program(Program program) {
  static WindowPlatform platform;
  run_window_program(platform, std::move(program));
}

void run_window_program(WindowPlatform& platform, Program program) {
  enter_program_folder();
  reserve_critical_memory();
  // These live until the process ends, which happens on another thread.
  static Console con(platform);
  static ConsoleControl control(con);
  static EventTimer timer;
  // Attached before any thread starts, so an open message box can already see a stop.
  platform.attach(control);

  // Detached: the process ends through end_process, never by joining these threads.
  std::thread([program = std::move(program)] { run_game_thread(control, program); }).detach();
  std::thread([] { timer.run(); }).detach();
  std::thread([] { run_housekeeping(control, timer); }).detach();
  run_window_thread(control, platform);
}

}  // namespace console
