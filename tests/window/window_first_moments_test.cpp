// The window's first moments, each on a private display of its own: a window destroyed by
// another program, or its connection ended, as it appears, before the program's first page is
// shown, with a window manager and without one; and a display that refuses the keyboard's
// connection.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/window/private_display.h"
#include "tests/window/program_process.h"
#include "tests/window/x_test_display.h"

namespace console::testing {
namespace {

// Upper bounds only: every wait ends as soon as its condition holds.
constexpr milliseconds patience{10000};

struct AppearanceCase {
  const char* name;
  bool window_manager;
  bool kill_client;  // xkill: the server ends the connection the window was made on
  int exit_code;
  const char* error_output;
};
// Test listings name the case, not its fields.
void PrintTo(const AppearanceCase& c, std::ostream* out) {
  *out << c.name;
}

class EndedAsItAppears : public ::testing::TestWithParam<AppearanceCase> {};

// The window goes at moments from before freeglut asks to show it until just after it is shown;
// under a window manager freeglut may still be waiting for it to be shown.
TEST_P(EndedAsItAppears, EndsTheProgramAtOnceEveryTime) {
  // The window is gone before the test's own requests on it.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no private display";
  if (GetParam().window_manager) {
    ASSERT_TRUE(display.start_window_manager()) << "no window manager";
  }
  XTestDisplay x(display.name().c_str());
  x.watch_new_windows();
  for (const int delay : {0, 1, 2, 3, 4, 5, 6, 8, 10, 30}) {
    for (int run = 1; run <= 2; ++run) {
      const std::string at = std::to_string(delay) + " ms, run " + std::to_string(run);
      ProgramProcess program({WINDOW_TEST_PROGRAM, "echo"}, {display.environment()});
      const std::optional<Window> window = x.when_named("Untitled", milliseconds(delay), patience);
      ASSERT_TRUE(window) << at;
      if (GetParam().kill_client) {
        x.kill_client(*window);
      } else {
        x.destroy(*window);
      }
      EXPECT_EQ(program.wait_for_exit(patience), GetParam().exit_code) << at;
      EXPECT_EQ(program.error_output(), GetParam().error_output) << at;
    }
  }
}

constexpr const char* lost_display = "The console window lost its display\n";

INSTANTIATE_TEST_SUITE_P(
    Window, EndedAsItAppears,
    ::testing::Values(AppearanceCase{"DestroyedWithNoWindowManager", false, false, 0, ""},
                      AppearanceCase{"DestroyedUnderOpenbox", true, false, 0, ""},
                      AppearanceCase{"ClientKilledWithNoWindowManager", false, true, 1,
                                     lost_display},
                      AppearanceCase{"ClientKilledUnderOpenbox", true, true, 1, lost_display}),
    [](const auto& info) { return std::string(info.param.name); });

// Xvfb counts itself among its clients: with 62 held by the test, the program's first
// connection is the last one it takes.
TEST(DisplayAtItsClientLimit, RefusesTheKeyboardsConnectionAndTheProgramEndsWithExitCodeOne) {
  PrivateDisplay display("1024x768x24", {"-maxclients", "64"});
  ASSERT_FALSE(display.name().empty()) << "no private display";
  std::vector<Display*> held;
  for (int i = 0; i < 62; ++i) {
    Display* connection = XOpenDisplay(display.name().c_str());
    ASSERT_NE(connection, nullptr) << "connection " << i + 1;
    held.push_back(connection);
  }
  ProgramProcess program({WINDOW_TEST_PROGRAM, "echo"}, {display.environment()});
  EXPECT_EQ(program.wait_for_exit(patience), 1);
  // The refusal's reason comes first, from Xlib, without a line break of its own.
  EXPECT_TRUE(program.error_output().ends_with(
      "The console window cannot be opened: no second connection to the "
      "display for the keyboard\n"))
      << program.error_output();
  for (Display* connection : held) XCloseDisplay(connection);
}

}  // namespace
}  // namespace console::testing
