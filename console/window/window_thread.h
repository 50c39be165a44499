#pragma once
// The window thread: opens the 640x400 window, shows the newest frame on the redraw timer, turns
// X key events into the console's keys and shows the message boxes. Never returns.

#include "console/core/console_control.h"
#include "console/window/window_platform.h"

namespace console {

[[noreturn]] void run_window_thread(ConsoleControl& con, WindowPlatform& platform);

}  // namespace console
