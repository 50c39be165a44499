// The three introduction screens and the keys that end them.

#include <gtest/gtest.h>

#include "console/core/text_page.h"
#include "game/texts.h"
#include "tests/game/game_session.h"

namespace game_test {
namespace {

// The colour the introduction screens are checked against: foreground 8 on background 0 with the
// flag false, the same value the main screen test expects over the whole screen.
constexpr console::colour_byte dark_grey_on_black = console::make_colour(8, 0, false);

// Stops at the first cell whose colour differs; characters are not looked at, so a blank page and
// a full page pass alike when their colours match.
bool all_cells_have_colour(const console::TextPage& page, console::colour_byte colour) {
  for (const console::Cell& cell : page.cells) {
    if (cell.colour != colour) return false;
  }
  return true;
}

// Looks only at characters, never colours, so the tests pair it with all_cells_have_colour where
// both matter.
bool is_blank(const console::TextPage& page) {
  for (const console::Cell& cell : page.cells) {
    if (cell.character != ' ') return false;
  }
  return true;
}

// A fresh session with no key pressed yet: page 1 is drawn, row 20 below it is empty and the
// cursor waits there.
TEST(Introduction, PageOneWaitsForAKeyInDarkGreyOnBlack) {
  GameSession game;
  EXPECT_TRUE(game.shows_lines(texts::introduction_page_1));
  EXPECT_EQ(game.row(20), "");
  EXPECT_TRUE(all_cells_have_colour(game.run().page(), dark_grey_on_black));
  EXPECT_EQ(game.run().console().cursor_row(), 20);
}

// A shift, lock, ctrl or alt key pressed alone leaves each screen up, while a single extended key
// (an arrow or a function key) ends each wait; the cursor row tells the waits apart, 16 on page 2
// and 3 on the blank screen.
TEST(Introduction, ModifierKeysAloneEndNoWaitAndExtendedKeysEndEach) {
  GameSession game;
  game.run().press_silent(console::SilentKey::left_shift);
  game.run().press_silent(console::SilentKey::caps_lock);
  EXPECT_TRUE(game.shows_lines(texts::introduction_page_1));

  game.run().press_extended(console::ScanCode::up);
  EXPECT_TRUE(game.shows_lines(texts::introduction_page_2));
  EXPECT_EQ(game.run().console().cursor_row(), 16);
  game.run().press_silent(console::SilentKey::right_ctrl);
  EXPECT_TRUE(game.shows_lines(texts::introduction_page_2));

  game.run().press_extended(console::ScanCode::f1);
  EXPECT_TRUE(is_blank(game.run().page()));
  game.run().press_silent(console::SilentKey::left_alt);
  EXPECT_TRUE(is_blank(game.run().page()));
  EXPECT_EQ(game.run().console().cursor_row(), 3);

  game.run().press_extended(console::ScanCode::f12);
  EXPECT_TRUE(game.shows_main_screen_of(20));
}

TEST(Introduction, KeysWaitingBeforePageTwoIsCompleteAreDiscarded) {
  GameSession game;
  // The first key closes page 1; the others were there before page 2 was drawn.
  game.run().queue_keys("abc");
  // Had "b" been kept, it would have closed page 2 and the blank screen would be checked here
  // instead.
  game.run().settle();
  EXPECT_TRUE(game.shows_lines(texts::introduction_page_2));
  EXPECT_TRUE(all_cells_have_colour(game.run().page(), dark_grey_on_black));
}

TEST(Introduction, BlankScreenTakesAKeyAlreadyWaiting) {
  GameSession game;
  game.press_key();
  // Two quick keys at page 2: the second ends the blank screen at once.
  game.run().queue_keys("ab");
  game.run().settle();
  EXPECT_TRUE(game.shows_main_screen_of(20));
}

// Two keys lead to the blank screen; a minute of virtual time passing does not end it, only a key
// does.
TEST(Introduction, BlankScreenIsBlackAndWaits) {
  GameSession game;
  game.press_key();
  game.press_key();
  EXPECT_TRUE(is_blank(game.run().page()));
  EXPECT_TRUE(all_cells_have_colour(game.run().page(), dark_grey_on_black));
  game.run().advance(60'000);
  EXPECT_TRUE(is_blank(game.run().page()));
}

// Five minutes on the blank screen do not shorten the countdown: once its key is pressed, row 2
// from index 31 shows the full "  30: 0.000", as on the first main screen.
TEST(Introduction, CountdownStartsWithTheBlankScreensKey) {
  GameSession game;
  game.press_key();
  game.press_key();
  // Time spent on the introduction is not counted.
  game.run().advance(5 * 60'000);
  game.press_key();
  EXPECT_EQ(game.row(2).substr(31), "  30: 0.000");
}

}  // namespace
}  // namespace game_test
