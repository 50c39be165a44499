// Printing rules: wrapping, the cursor held at column 80, fit_on_row and scrolling.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "console/core/page_helpers.h"
#include "console/core/thread_schedules.h"
#include "console/headless/headless_run.h"
#include "recording_platform.h"

namespace console {
namespace {

using testing::ConsoleFixture;

// Builds a run of count copies of c, 'x' unless given, for rows whose exact length matters, such
// as 80 characters that fill a row.
std::string chars(int count, char c = 'x') {
  return std::string(static_cast<std::size_t>(count), c);
}

// One printing scenario: act runs on a fresh console, then each listed row must read as given with
// trailing spaces cut, and the cursor must report cursor_row and cursor_column.
struct PrintCase {
  const char* name;
  std::function<void(Console&)> act;
  std::vector<std::pair<int, std::string>> rows;  // row and its text, trailing spaces cut
  int cursor_row;
  int cursor_column;
};

// The cases assume 80 columns. A print that ends exactly in column 80 holds the cursor there, and
// the cursor then reports the next row, column 1, except on rows 24 and 25, which both report row
// 24. Rows not listed in a case are not checked.
const std::vector<PrintCase> print_cases = {
    {"short text leaves the cursor after it",
     [](Console& c) { c.print_text("abc", false); },
     {{1, "abc"}, {2, ""}},
     1,
     4},
    {"text longer than a row wraps at column 80",
     [](Console& c) { c.print_text(chars(85), false); },
     {{1, chars(80)}, {2, chars(5)}},
     2,
     6},
    {"80 characters hold the cursor: it reads as the next row, column 1",
     [](Console& c) { c.print_text(chars(80), false); },
     {{1, chars(80)}, {2, ""}},
     2,
     1},
    {"a text after a held cursor starts the next row",
     [](Console& c) {
       // The 80 characters fill row 1 and hold the cursor, so "yz" must start row 2 with no empty
       // row in between.
       c.print_text(chars(80), false);
       c.print_text("yz", false);
     },
     {{1, chars(80)}, {2, "yz"}},
     2,
     3},
    {"a line break after a held cursor leaves no empty row",
     [](Console& c) {
       // The empty print with a line break only ends the held state: "next" still lands on row 2,
       // so the break does not add a second new row.
       c.print_text(chars(80), false);
       c.print_text("", true);
       c.print_text("next", false);
     },
     {{1, chars(80)}, {2, "next"}},
     2,
     5},
    {"80 characters with their own line break behave the same",
     [](Console& c) {
       // Here the break comes with the 80 characters themselves, and the expected rows match the
       // case before.
       c.print_text(chars(80), true);
       c.print_text("next", false);
     },
     {{1, chars(80)}, {2, "next"}},
     2,
     5},
    {"print_line of 80 characters takes one row",
     [](Console& c) {
       // "b" lands on row 2 and the cursor ends on row 3, column 1, so print_line's break after a
       // full row adds no blank row either.
       print_line(c, chars(80));
       print_line(c, "b");
     },
     {{1, chars(80)}, {2, "b"}, {3, ""}},
     3,
     1},
    {"fit_on_row breaks before a text that would pass column 80",
     [](Console& c) {
       // 75 characters leave the cursor in column 76, and six more would end in column 81, so
       // "123456" starts row 2 instead.
       c.print_text(chars(75), false);
       print_line(c, "123456");
     },
     {{1, chars(75)}, {2, "123456"}},
     3,
     1},
    {"fit_on_row keeps a text that ends in column 80",
     [](Console& c) {
       // From column 76, five characters end exactly in column 80, so they stay on row 1 and the
       // cursor is held, reading as row 2, column 1.
       c.print_text(chars(75), false);
       print_line(c, "12345");
     },
     {{1, chars(75) + "12345"}, {2, ""}},
     2,
     1},
    {"fit_on_row does nothing in column 1, even for a long text",
     [](Console& c) { print_line(c, chars(90)); },
     {{1, chars(80)}, {2, chars(10)}, {3, ""}},
     3,
     1},
    {"fit_on_row does nothing while the cursor is held",
     [](Console& c) {
       // fit_on_row is called on its own here; with the cursor held it adds no break, and "abc"
       // goes to row 2 as any text after a held cursor does.
       c.print_text(chars(80), false);
       c.fit_on_row("abc");
       c.print_text("abc", false);
     },
     {{1, chars(80)}, {2, "abc"}, {3, ""}},
     2,
     4},
    {"move_cursor ends a held cursor",
     [](Console& c) {
       // move_cursor takes the row, then the column. Row 2 stays empty, so the held cursor leaves
       // no pending break behind.
       c.print_text(chars(80), false);
       c.move_cursor(5, 10);
       c.print_text("m", false);
     },
     {{2, ""}, {5, chars(9, ' ') + "m"}},
     5,
     11},
    {"a held cursor on row 24 reads as row 24",
     [](Console& c) {
       // On row 24 a held cursor reports row 24, column 1, rather than a row 25.
       c.move_cursor(24, 1);
       c.print_text(chars(80), false);
     },
     {{24, chars(80)}},
     24,
     1},
    {"a held cursor on row 25 reads as row 24",
     [](Console& c) {
       // Row 25 also reports row 24 while held, and the 80 characters stay on row 25.
       c.move_cursor(25, 1);
       c.print_text(chars(80), false);
     },
     {{25, chars(80)}},
     24,
     1},
};

// Each case gets its own ConsoleFixture, so no cursor state carries from one case to the next;
// SCOPED_TRACE puts the case name in any failure.
TEST(PrintText, FollowsThePrintingRules) {
  for (const PrintCase& test : print_cases) {
    SCOPED_TRACE(test.name);
    ConsoleFixture f;
    test.act(f.con);
    for (const auto& [row, text] : test.rows) EXPECT_EQ(f.row(row), text) << "row " << row;
    EXPECT_EQ(f.con.cursor_row(), test.cursor_row);
    EXPECT_EQ(f.con.cursor_column(), test.cursor_column);
  }
}

TEST(PrintText, LineBreakOutOfRow24ScrollsRows1To24AndLeavesRow25) {
  ConsoleFixture f;
  f.con.move_cursor(25, 1);
  f.con.print_text("status", false);
  f.con.move_cursor(1, 1);
  for (int i = 1; i <= 24; ++i) print_line(f.con, "line " + std::to_string(i));
  // The colours change just before the last break so the row that scroll blanks can be told apart:
  // the new row 24 is 14 on 1, while row 23, blanked by the earlier scroll, keeps the default 7 on
  // 0.
  f.con.set_colours(14, 1);
  f.con.print_text("", true);  // one more break on row 24 scrolls once more

  EXPECT_EQ(f.row(1), "line 3");
  EXPECT_EQ(f.row(22), "line 24");
  EXPECT_EQ(f.row(23), "");
  EXPECT_EQ(f.row(24), "");
  EXPECT_EQ(f.row(25), "status");
  const TextPage page = f.con.page_snapshot();
  EXPECT_EQ(page.at(24, 40).colour, make_colour(14, 1, false)) << "blanked in the current colours";
  EXPECT_EQ(page.at(23, 40).colour, make_colour(7, 0, false));
  EXPECT_EQ(f.con.cursor_row(), 24);
}

// 80 characters from row 24, column 1 fill the row, and the wrap for "tail" scrolls rows 1 to 24
// up by one, so the full row moves to row 23.
TEST(PrintText, WrappingOffRow24Scrolls) {
  ConsoleFixture f;
  f.con.move_cursor(24, 1);
  f.con.print_text(chars(80) + "tail", false);
  EXPECT_EQ(f.row(23), chars(80));
  EXPECT_EQ(f.row(24), "tail");
}

TEST(ClearScreen, FillsEveryCellInTheCurrentColoursAndHomesTheCursor) {
  ConsoleFixture f;
  f.con.print_text("junk", false);
  f.con.set_colours(8, 0);
  f.con.clear_screen();
  const TextPage page = f.con.page_snapshot();
  // ASSERT stops at the first wrong cell, so a failure reports one cell rather than one per cell
  // of the page.
  for (const Cell& cell : page.cells) ASSERT_EQ(cell, (Cell{' ', make_colour(8, 0, false)}));
  EXPECT_EQ(f.con.cursor_row(), 1);
  EXPECT_EQ(f.con.cursor_column(), 1);
}

TEST(SetColours, BlinkAndBackgroundsAbove7) {
  struct Case {
    double foreground, background;
    colour_byte expected;
  };
  // Worked bytes: 14 on 1 gives 0x1E, with the background in the high nibble; foreground 16 gives
  // 0x80, the blink bit with foreground 0; 31 on 15 gives 0xFF and 8 on 9 gives 0x18, so a
  // background above 7 keeps only its low three bits; 2.5 gives 2 and 3.5 gives 4, so halves round
  // to the even number.
  for (const Case& c : {Case{14, 1, 0x1E}, Case{16, 0, 0x80}, Case{31, 15, 0xFF}, Case{8, 9, 0x18},
                        Case{2.5, 0, 0x02}, Case{3.5, 0, 0x04}}) {
    ConsoleFixture f;
    f.con.set_colours(c.foreground, c.background);
    f.con.print_text("a", false);
    EXPECT_EQ(f.con.page_snapshot().at(1, 1).colour, c.expected)
        << c.foreground << " on " << c.background;
  }
}

TEST(CopyPage, CopiesCharactersAndColours) {
  ConsoleFixture f;
  f.con.set_colours(14, 1);
  f.con.print_text("saved", false);
  // copy_page takes the source page, then the target: page 0 is saved to page 1, cleared, then
  // restored, and the last check compares whole snapshots.
  f.con.copy_page(0, 1);
  f.con.clear_screen();
  f.con.copy_page(1, 0);
  EXPECT_EQ(f.row(1), "saved");
  EXPECT_EQ(f.con.page_snapshot().at(1, 1).colour, make_colour(14, 1, false));
  EXPECT_EQ(f.con.page_snapshot(1), f.con.page_snapshot(0));
}

// Nothing is printed after the copy: the copy alone must reach the screen.
TEST(CopyPage, OntoPage0IsAChangeThatAutomaticRefreshShows) {
  // The program clears the page and waits, then on a key copies page 1 back onto page 0 and waits
  // again; each advance gives automatic refresh two housekeeping periods to show the page.
  HeadlessRun run([](Console& con) {
    con.step(1);
    con.print_text("saved", false);
    con.copy_page(0, 1);
    con.clear_screen();
    await_key(con);
    con.step(2);
    con.copy_page(1, 0);
    await_key(con);
  });
  run.advance(2 * housekeeping_period_ms);
  ASSERT_EQ(run.shown_row(1), "") << "the cleared page is shown";
  run.type("k");
  run.advance(2 * housekeeping_period_ms);
  EXPECT_EQ(run.shown_row(1), "saved");
}

TEST(TextOperations, ChangeOnlyWhatTheySay) {
  ConsoleFixture f;
  // Only a to z change: braces, backquote and tilde, which sit next to the letters in ASCII, stay
  // as they are.
  EXPECT_EQ(f.con.upper_case("look {at} z`a~"), "LOOK {AT} Z`A~");
  EXPECT_EQ(f.con.char_text(65), "A");
  EXPECT_EQ(f.con.char_text(0), std::string(1, '\0'));
  EXPECT_EQ(f.con.char_text(255), "\xFF");
}

TEST(TextOperations, LeftTextHoldsTheCountWithinTheText) {
  // A text holding every byte value from 1 to 255, so that no byte is dropped or changed by the
  // cut.
  const std::string all_bytes = [] {
    std::string text;
    for (int byte = 1; byte <= 255; ++byte) text += static_cast<char>(byte);
    return text;
  }();
  struct Case {
    std::string text;
    double count;
    std::string left;
  };
  // Counts round half to even, so 1.5 and 2.5 both take two bytes and 254.5 takes 254; negative
  // counts, negative zero and NaN give nothing, and a count past the length, infinity included,
  // gives the whole text.
  for (const Case& c :
       {Case{"ABC", 2, "AB"}, Case{"ABC", 1.5, "AB"}, Case{"ABC", 2.5, "AB"}, Case{"ABC", -1, ""},
        Case{"ABC", -0.0, ""}, Case{"ABC", 7, "ABC"}, Case{"", 1, ""},
        Case{all_bytes, 255, all_bytes}, Case{all_bytes, 254.5, all_bytes.substr(0, 254)},
        Case{"ABC", std::numeric_limits<double>::quiet_NaN(), ""},
        Case{"ABC", std::numeric_limits<double>::infinity(), "ABC"},
        Case{"ABC", -std::numeric_limits<double>::infinity(), ""}}) {
    ConsoleFixture f;
    EXPECT_EQ(f.con.left_text(c.text, c.count), c.left) << c.count;
    // After a step, box_title must still be empty, so ask_continue was never called.
    f.con.step(2);
    EXPECT_EQ(f.platform.box_title, "") << "left_text raises no error";
  }
}

}  // namespace
}  // namespace console
