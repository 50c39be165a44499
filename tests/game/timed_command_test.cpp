// The prompt: typing, the countdown on row 2, and the end of the time.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/core/text_page.h"
#include "console/core/thread_schedules.h"
#include "game/texts.h"
#include "tests/game/game_session.h"

namespace game_test {
namespace {

using TimedCommand = PlayingGame;

std::string countdown_on(const GameSession& game) {
  return game.row(2).substr(31);
}

// The game waits at a page while the virtual time passes; the key that closes the page starts
// the next prompt, whose first frame then shows the time left at that moment.
void show_prompt_after_play_time(GameSession& game, double seconds) {
  game.enter("HELP");
  game.advance_to_play_time(seconds);
  game.press_key();
}

// The time-out ending as the player sees it, once the console has had time to render it.
::testing::AssertionResult shows_time_out(GameSession& game) {
  game.run().advance(2 * console::housekeeping_period_ms);
  if (game.shown_row(1) != texts::timeout_lines[0] ||
      game.shown_row(2) != texts::timeout_lines[1]) {
    return ::testing::AssertionFailure()
           << "rows 1 and 2: \"" << game.shown_row(1) << "\", \"" << game.shown_row(2) << "\"";
  }
  if (game.shown_row(3) != "") return ::testing::AssertionFailure() << "row 3 is not empty";
  if (game.shown_row(25) != "Press any key to continue") {
    return ::testing::AssertionFailure() << "row 25: \"" << game.shown_row(25) << "\"";
  }
  return ::testing::AssertionSuccess();
}

TEST_F(TimedCommand, TypedLettersShowInUpperCaseAfterThePrompt) {
  game.run().type("look");
  EXPECT_EQ(game.shown_row(19), "> LOOK");
  // Enter hands the screen back to automatic refresh, which shows the answer.
  game.run().type("\n");
  game.run().advance(2 * console::housekeeping_period_ms);
  EXPECT_EQ(game.shown_row(1), "NORTH, SOUTH, OR EAST");
}

TEST_F(TimedCommand, BackspaceRemovesTheLastCharacterAndStopsAtAnEmptyLine) {
  game.run().type("\b\bAB\bC");
  EXPECT_EQ(game.row(19), "> AC");
  game.run().type("\b\b\b\b");
  EXPECT_EQ(game.row(19), empty_prompt);
}

struct KeyCodeCase {
  int code;
  std::string_view line;  // the prompt's line after "L", this key and "K"
};

// The codes at and beside the ends of the letters and the space, Backspace and Enter, each
// typed between two letters.
TEST_F(TimedCommand, KeyCodesAtTheEndsOfTheLettersAndBesideThem) {
  const KeyCodeCase cases[] = {
      {31, "LK"}, {32, "L K"}, {33, "LK"},   {64, "LK"},  {65, "LAK"}, {90, "LZK"}, {91, "LK"},
      {96, "LK"}, {97, "LAK"}, {122, "LZK"}, {123, "LK"}, {8, "K"},    {13, ""},
  };
  for (const KeyCodeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "key code " << c.code);
    game.run().type(std::string{'L', static_cast<char>(c.code), 'K'});
    if (c.code == 13) {
      // Enter returned "L", which is LOOK: its page discards the K and waits for a key, and the
      // next prompt starts from an empty line.
      game.run().advance(2 * console::housekeeping_period_ms);
      EXPECT_EQ(game.shown_row(1), "NORTH, SOUTH, OR EAST");
      game.press_key();
      game.run().advance(2 * console::housekeeping_period_ms);
    }
    EXPECT_EQ(game.shown_row(19), trimmed("> " + std::string{c.line}));
    game.run().type("\b\b\b");
  }
}

TEST_F(TimedCommand, KeysOtherThanLettersSpaceAndBackspaceAreIgnored) {
  using console::ScanCode;
  using console::SilentKey;
  game.run().type("a1.,?-\t\x1b");
  for (const ScanCode scan :
       {ScanCode::f1,     ScanCode::f2,    ScanCode::f3,   ScanCode::f4,   ScanCode::f5,
        ScanCode::f6,     ScanCode::f7,    ScanCode::f8,   ScanCode::f9,   ScanCode::f10,
        ScanCode::f11,    ScanCode::f12,   ScanCode::home, ScanCode::up,   ScanCode::page_up,
        ScanCode::left,   ScanCode::right, ScanCode::end,  ScanCode::down, ScanCode::page_down,
        ScanCode::insert, ScanCode::del}) {
    game.run().press_extended(scan);
  }
  for (const SilentKey key :
       {SilentKey::num_lock, SilentKey::caps_lock, SilentKey::scroll_lock, SilentKey::right_shift,
        SilentKey::left_shift, SilentKey::right_ctrl, SilentKey::left_ctrl, SilentKey::right_alt,
        SilentKey::left_alt, SilentKey::left_super, SilentKey::right_super, SilentKey::menu,
        SilentKey::print_screen}) {
    game.run().press_silent(key);
  }
  game.run().type("B c");
  EXPECT_EQ(game.shown_row(19), "> AB C");
}

TEST_F(TimedCommand, KeysTypedBeforeThePromptNeverReachTheLine) {
  // "XYZ" arrive with the move; the next prompt starts from an empty line.
  game.run().type("E\nXYZ");
  EXPECT_TRUE(game.shows_main_screen_of(19));
  EXPECT_EQ(game.row(19), empty_prompt);
}

TEST_F(TimedCommand, ALineOf79CharactersStartsOnTheRowBelowThePrompt) {
  const std::string fits(78, 'A');
  game.run().type(fits);
  EXPECT_EQ(game.row(19), "> " + fits);
  EXPECT_EQ(game.row(20), "");
  game.run().type("B");
  EXPECT_EQ(game.row(19), ">");
  EXPECT_EQ(game.row(20), fits + "B");
}

TEST_F(TimedCommand, ALineTooLongForTheScreenScrollsWithinEveryFrame) {
  // 420 characters from row 20: rows 20 to 24 fill, the rest wraps and the line break scrolls
  // again, so the page stands two rows higher in every frame.
  const std::string line(420, 'Q');
  game.run().type(line);
  EXPECT_TRUE(game.shows_lines(texts::location_descriptions[20], 15));
  EXPECT_EQ(game.row(17), ">");
  EXPECT_EQ(game.row(18), std::string(80, 'Q'));
  EXPECT_EQ(game.row(23), std::string(20, 'Q'));
  EXPECT_EQ(game.row(24), "");
  // The countdown is drawn on row 2 of the scrolled page, over the title box's first row.
  const std::string row_2 = game.run().page().row_text(2);
  EXPECT_EQ(row_2.substr(23, 8), std::string(8, '_'));
  EXPECT_EQ(row_2.substr(31, 5), "  29:");
  EXPECT_EQ(row_2.substr(42, 13), std::string(13, '_'));
  // Enter alone after the next prompt: the scroll did not add up.
  game.run().type("\n");
  EXPECT_TRUE(game.shows_main_screen_of(20));
}

struct CountdownCase {
  double remaining_seconds;
  std::string_view shown;
};

TEST(TimedCommandCountdown, ShowsMinutesAndSecondsToTheMillisecond) {
  const CountdownCase cases[] = {
      {1745.25, "  29: 5.250"}, {120, "   2: 0.000"},  {119.6, "   1:59.600"},
      {61.001, "   1: 1.001"},  {0.25, "   0: 0.250"},
  };
  // Starts on a whole second and with milliseconds, such that 120 s left come out a hair
  // below 120 before they are taken to the millisecond.
  for (const std::int64_t start_reading_ms : {36'000'000LL, 32'053LL, 64'800'009LL}) {
    GameSession game(start_time_for_play_at(start_reading_ms));
    game.finish_introduction();
    for (const CountdownCase& c : cases) {
      show_prompt_after_play_time(game, 1800 - c.remaining_seconds);
      EXPECT_EQ(countdown_on(game), c.shown)
          << c.remaining_seconds << " s left, play started at " << start_reading_ms << " ms";
    }
  }
}

TEST_F(TimedCommand, CountdownRunsAtThirtyFramesASecond) {
  EXPECT_EQ(countdown_on(game), "  30: 0.000");
  game.advance_to_play_time(1.0 / 30);
  EXPECT_EQ(countdown_on(game), "  29:59.967");
  game.advance_to_play_time(1);
  EXPECT_EQ(countdown_on(game), "  29:59.000");
  game.run().advance(1000.0 / 30);
  EXPECT_EQ(countdown_on(game), "  29:58.967");
}

TEST_F(TimedCommand, NoTimeLeftEndsTheGameAtThePrompt) {
  show_prompt_after_play_time(game, 1799);
  EXPECT_EQ(countdown_on(game), "   0: 1.000");
  // Frame by frame to the end: every countdown shown has time left, and the game ends in the
  // first frame at 30 minutes of play.
  std::string last_shown;
  while (game.row(15) == texts::hint_line &&
         game.run().now_ms() < game.play_started_ms() + 1801e3) {
    last_shown = countdown_on(game);
    game.run().advance(1000.0 / 30);
  }
  EXPECT_EQ(last_shown.substr(0, 8), "   0: 0.");
  EXPECT_NE(last_shown, "   0: 0.000");
  EXPECT_GE(game.run().now_ms() - game.play_started_ms(), 1800e3);
  EXPECT_LT(game.run().now_ms() - game.play_started_ms(), 1800e3 + 1000.0 / 30 + 20);
  EXPECT_TRUE(shows_time_out(game));
  for (const console::Cell& cell : game.run().page().cells) {
    ASSERT_EQ(cell.colour, console::make_colour(8, 0, false));
  }
  EXPECT_FALSE(game.run().ended());
  game.press_key();
  EXPECT_TRUE(game.run().ended());
}

// The countdown of the frame last shown, blank once the countdown is gone from row 2.
std::string shown_countdown(const GameSession& game) {
  const std::string row = game.shown_row(2);
  return row.size() > 31 ? row.substr(31, 11) : "";
}

// A frame whose clock reading lands exactly on the deadline has no time left: it is never shown
// (and an Enter read in it is never acted on, below). The prompt's frames come 33 1/3 ms apart and
// read the clock to the millisecond, so whether one of them lands exactly on the deadline depends
// on the millisecond the prompt opens at: of the openings below, those 33, 66, 99 and 133 ms before
// the deadline put their second to fifth frame on it (about one game in 33 that runs out at the
// prompt does), the others do not, and the prompt opening at the deadline is the first.
TEST(TimedCommandDeadline, NoFrameShownReadsZeroWhateverMillisecondThePromptOpensAt) {
  for (const int before_ms : {0, 1, 20, 33, 34, 66, 80, 99, 133}) {
    SCOPED_TRACE(testing::Message() << "the prompt opens " << before_ms << " ms before the end");
    GameSession game;
    game.finish_introduction();
    show_prompt_after_play_time(game, 1800 - before_ms / 1000.0);
    // In 1 ms steps, so that every frame shown is seen.
    std::string last_shown;
    while (game.row(15) == texts::hint_line &&
           game.run().now_ms() < game.play_started_ms() + 1801e3) {
      last_shown = shown_countdown(game);
      EXPECT_NE(last_shown, "   0: 0.000");
      if (last_shown == "   0: 0.000") break;
      game.run().advance(1);
    }
    if (before_ms > 0) {
      EXPECT_EQ(last_shown.substr(0, 9), "   0: 0.0") << "the last frame shown, " << last_shown;
    }
    EXPECT_TRUE(shows_time_out(game));
  }
}

// "HELP" and Enter typed just after the prompt's first frame: the nine key codes take the next
// nine frames, one each, and the Enter the tenth. Opened 300 ms before the deadline, that frame
// has 1 ms left and the command is acted on; opened 299 ms before, it reads exactly 0.
TEST(TimedCommandDeadline, AnEnterInTheFrameThatReadsZeroIsNotActedOn) {
  for (const int before_ms : {300, 299}) {
    SCOPED_TRACE(testing::Message() << "the prompt opens " << before_ms << " ms before the end");
    GameSession game;
    game.finish_introduction();
    show_prompt_after_play_time(game, 1800 - before_ms / 1000.0);
    game.run().queue_keys("HELP\n");
    game.run().advance(400);
    if (before_ms == 300) {
      EXPECT_TRUE(game.shows_lines(texts::help_page)) << "1 ms left: the command counts";
    } else {
      EXPECT_TRUE(shows_time_out(game));
    }
  }
}

TEST_F(TimedCommand, EnterInTheFrameWithoutTimeLeftIsNotActedOn) {
  // 80 ms left at the first frame; "Q" press and release take the next two frames, the Enter
  // falls into the fourth, the first without time.
  show_prompt_after_play_time(game, 1800 - 0.080);
  game.run().queue_keys("Q\n");
  game.run().advance(200);
  EXPECT_TRUE(shows_time_out(game));
}

TEST_F(TimedCommand, TimeRunningOutWhileAPageWaitsEndsTheGameAtTheNextPrompt) {
  game.enter("HELP");
  game.advance_to_play_time(1900);
  EXPECT_EQ(game.row(1), texts::help_page[0]) << "the page stays until its key";
  game.press_key();
  EXPECT_TRUE(shows_time_out(game));
}

// Play may start at any millisecond of the day, a little before midnight among them: the
// first prompt shows the whole time limit, and the time runs out 30 minutes of play later.
TEST(TimedCommandAtAnyHour, StartsWithThirtyMinutesAndTimesOutThirtyMinutesLater) {
  for (const std::int64_t start_reading_ms :
       {248'253LL, 30'968'001LL, 64'000'002LL, 248'252LL, 36'000'000LL, 86'399'999LL, 85'000'500LL,
        85'500'000LL, 86'399'000LL}) {
    SCOPED_TRACE(testing::Message() << "play starts at " << start_reading_ms << " ms");
    GameSession game(start_time_for_play_at(start_reading_ms));
    game.finish_introduction();
    EXPECT_TRUE(game.shows_main_screen_of(20));
    EXPECT_EQ(game.shown_row(2).substr(31), "  30: 0.000");
    EXPECT_EQ(game.shown_row(15), texts::hint_line);
    show_prompt_after_play_time(game, 1799);
    EXPECT_EQ(countdown_on(game), "   0: 1.000");
    game.run().advance(1500);
    EXPECT_TRUE(shows_time_out(game));
  }
}

}  // namespace
}  // namespace game_test
