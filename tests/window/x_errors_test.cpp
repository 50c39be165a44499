// What an X error on one of the console's connections means: the window's end, or no ordinary
// end at all. Run under with_xvfb.sh: the errors are real ones, from the server.

// gtest comes before Xlib, whose macros (None, Bool) would rewrite gtest's own names.
#include <gtest/gtest.h>
// Then the rest.
#include <unistd.h>

#include "console/window/x_errors.h"

namespace console {
namespace {

struct VerdictCase {
  const char* name;
  int error_code;
  bool on_the_window;
  bool window_known;
  XErrorVerdict verdict;
};

TEST(XErrorVerdicts, OnlyTheWindowFoundGoneIsItsEnd) {
  constexpr Window window = 0x400002;
  // GLX's errors are numbered from the extension's first one, which a display gives.
  constexpr int glx = 160;
  for (const VerdictCase& c : {
           VerdictCase{"the window gone", BadWindow, true, true, XErrorVerdict::window_gone},
           VerdictCase{"its drawable gone", BadDrawable, true, true, XErrorVerdict::window_gone},
           VerdictCase{"its GLX drawable gone", glx + 2, true, true, XErrorVerdict::window_gone},
           VerdictCase{"its GLX window gone", glx + 12, true, true, XErrorVerdict::window_gone},
           VerdictCase{"a GLX context gone", glx + 0, true, true, XErrorVerdict::fatal},
           VerdictCase{"another GLX drawable gone", glx + 2, false, true, XErrorVerdict::fatal},
           VerdictCase{"another drawable gone", BadDrawable, false, true, XErrorVerdict::fatal},
           VerdictCase{"another window gone", BadWindow, false, true, XErrorVerdict::fatal},
           VerdictCase{"a wrong request on the window", BadMatch, true, true, XErrorVerdict::fatal},
           VerdictCase{"no memory in the server", BadAlloc, true, true, XErrorVerdict::fatal},
           VerdictCase{"before the window exists", BadWindow, true, false, XErrorVerdict::fatal},
       }) {
    XErrorEvent error{};
    error.error_code = static_cast<unsigned char>(c.error_code);
    error.resourceid = c.on_the_window ? window : window + 1;
    if (!c.window_known) error.resourceid = 0;
    EXPECT_EQ(judge_x_error(error, c.window_known ? window : 0, glx), c.verdict) << c.name;
  }
  XErrorEvent glx_drawable_gone{};
  glx_drawable_gone.error_code = glx + 2;
  glx_drawable_gone.resourceid = window;
  EXPECT_EQ(judge_x_error(glx_drawable_gone, window, 0), XErrorVerdict::fatal)
      << "a display without GLX has no such error";
}

// Exit codes of the child processes below, none of them the console's own.
constexpr int window_gone_ran = 17;
constexpr int recorded = 18;
constexpr int not_recorded = 19;

// Two connections, the first in freeglut's place, and a window made on it and destroyed; then a
// request on that window, or on a resource that never was, on one of the connections.
[[noreturn]] void fail_a_request(bool on_the_window, bool on_glut_connection) {
  install_x_error_handlers();
  Display* glut = XOpenDisplay(nullptr);
  Display* keyboard = XOpenDisplay(nullptr);
  if (!glut || !keyboard) _exit(2);
  const Window window = XCreateSimpleWindow(glut, DefaultRootWindow(glut), 0, 0, 16, 16, 0, 0, 0);
  watch_window_for_x_errors(window, glut, 0, [] { _exit(window_gone_ran); });
  XDestroyWindow(glut, window);
  XSync(glut, False);
  Display* asking = on_glut_connection ? glut : keyboard;
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  XGetGeometry(asking, on_the_window ? window : window + 1000, &root, &x, &y, &width, &height,
               &border, &depth);
  XSync(asking, False);
  _exit(x_errors_found_window_gone() ? recorded : not_recorded);
}

TEST(XErrors, ARequestThatFindsTheWindowGoneOnFreeglutsConnectionEndsTheWindowAtOnce) {
  EXPECT_EXIT(fail_a_request(true, true), ::testing::ExitedWithCode(window_gone_ran), "^$");
}

TEST(XErrors, ARequestThatFindsTheWindowGoneOnTheKeyboardsConnectionIsRecordedForTheWindow) {
  EXPECT_EXIT(fail_a_request(true, false), ::testing::ExitedWithCode(recorded), "^$");
}

TEST(XErrors, AnyOtherErrorEndsTheProcessWithTheDisplayUnusableCodeAndItsLine) {
  for (const bool on_glut_connection : {true, false}) {
    EXPECT_EXIT(fail_a_request(false, on_glut_connection), ::testing::ExitedWithCode(1),
                "^The console window's display refused a request: X_GetGeometry \\(14\\.0\\) "
                "on 0x[0-9a-f]+: BadDrawable \\(invalid Pixmap or Window parameter\\)\n$")
        << (on_glut_connection ? "freeglut's connection" : "the keyboard's");
  }
}

}  // namespace
}  // namespace console
