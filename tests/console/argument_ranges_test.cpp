// The console's operations at the edges of what they accept: each number just inside a range
// works, and each just outside it, or not a number at all, is run-time error 5 and changes
// nothing.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "recording_platform.h"

namespace console {
namespace {

using testing::ConsoleFixture;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double denormal = std::numeric_limits<double>::denorm_min();

struct Operation {
  const char* name;
  void (*call)(Console&, double);
  std::vector<double> inside;
  std::vector<double> outside;
};

// Whole numbers are rounded halves to even before the check: 0.5 is 0 and 25.5 is 26.
const Operation operations[] = {
    {"set_colours foreground",
     [](Console& c, double v) { c.set_colours(v, 0); },
     {0, -0.0, -0.5, denormal, 31, 31.49},
     {-0.51, -1, 31.5, 32, nan, inf, -inf, 1e300}},
    {"set_colours background",
     [](Console& c, double v) { c.set_colours(7, v); },
     {0, -0.5, 15, 15.49},
     {-1, -0.51, 15.5, 16, nan, inf, -inf, -1e300}},
    {"move_cursor row",
     [](Console& c, double v) { c.move_cursor(v, 1); },
     {1, 0.51, 24.5, 25},
     {0, 0.5, denormal, 25.5, 26, nan, inf, -inf, 1e300}},
    {"move_cursor column",
     [](Console& c, double v) { c.move_cursor(1, v); },
     {1, 0.51, 80, 80.5},
     {0, 0.5, -0.0, 80.51, 81, nan, inf, -inf}},
    {"copy_page from",
     [](Console& c, double v) { c.copy_page(v, 0); },
     {0, -0.5, 6.5, 7},
     {-1, -0.51, 7.5, 8, nan, inf, -inf}},
    {"copy_page to",
     [](Console& c, double v) { c.copy_page(0, v); },
     {0, 7},
     {-1, 7.5, 8, nan, inf, -inf, 1e300}},
    {"char_text",
     [](Console& c, double v) { (void)c.char_text(v); },
     {0, -0.0, denormal, 254.5, 255},
     {-1, -0.51, 255.5, 256, nan, inf, -inf}},
    {"clock_seconds_since_midnight step",
     [](Console& c, double v) { (void)c.clock_seconds_since_midnight(v); },
     {0.001, denormal, 1e-300, 2e305, std::numeric_limits<double>::max()},
     {0, -0.0, -denormal, -1, nan, inf, -inf}},
    // The period is 1000 ms divided by the rate, at most 60 s.
    {"limit_loop_rate",
     [](Console& c, double v) { c.limit_loop_rate(v); },
     {30, 1.0 / 60, 1e300, inf},
     {0, -0.0, -1, 0.0166, denormal, nan, -inf}},
};

// A console with something on every kind of state an operation could change: text, colours,
// cursor, and a second page that differs from the first.
struct PreparedConsole : ConsoleFixture {
  PreparedConsole() {
    con.set_colours(14, 1);
    con.move_cursor(5, 10);
    con.print_text("abc", false);
    con.step(1);
  }
  // Every page, after one more character shows the colours and the cursor's place.
  std::vector<TextPage> state() {
    con.print_text("x", false);
    std::vector<TextPage> pages;
    for (int page = 0; page < page_count; ++page) pages.push_back(con.page_snapshot(page));
    return pages;
  }
};

TEST(ArgumentRanges, InsideWorksOutsideIsIllegalFunctionCallAndChangesNothing) {
  for (const Operation& op : operations) {
    for (const double value : op.inside) {
      PreparedConsole f;
      op.call(f.con, value);
      f.con.step(2);
      EXPECT_EQ(f.platform.box_title, "") << op.name << " with " << value;
    }
    for (const double value : op.outside) {
      PreparedConsole f;
      op.call(f.con, value);
      f.con.step(2);
      EXPECT_EQ(f.platform.box_title, "Unhandled Error #5") << op.name << " with " << value;
      EXPECT_EQ(f.state(), PreparedConsole().state()) << op.name << " with " << value;
    }
  }
}

}  // namespace
}  // namespace console
