// The command handler: how a line is matched, and the commands of its own (quit, help, look,
// inventory, PRESENT EVIDENCE) with the solved ending.

#include <gtest/gtest.h>

#include <string>

#include "game/texts.h"
#include "tests/game/game_session.h"

namespace game_test {
namespace {

using CommandHandler = PlayingGame;

// The look page as shown at location 20, where the fixture's game stands: the exits on row 1 and
// PRESS ANY KEY... on row 3, with rows 2 and 4 empty.
bool shows_look_page(const GameSession& game) {
  return game.row(1) == "NORTH, SOUTH, OR EAST" && game.row(2) == "" &&
         game.row(3) == "PRESS ANY KEY..." && game.row(4) == "";
}

struct NormalisationCase {
  std::string_view typed;
  bool shows_look;
};

TEST_F(CommandHandler, LinesAreUpperCasedAndTrimmedThenMatchedWhole) {
  // Typed in turn in one game: a line matching look shows its page and needs a key, and any other
  // line returns straight to the main screen. A double space, extra or swapped words and a cut
  // word do not match, while L and the full LOOK AROUND in any case do.
  const NormalisationCase cases[] = {
      {"LOOK", true},        {"look", true},           {"  LOOK  ", true},
      {"l", true},           {" Look Around", true},   {"LOOK  AROUND", false},
      {"LOOKAROUND", false}, {"LOOK AROUND X", false}, {"", false},
      {"     ", false},      {"AROUND LOOK", false},   {"LOO", false},
  };
  for (const NormalisationCase& c : cases) {
    SCOPED_TRACE("typed \"" + std::string{c.typed} + "\"");
    game.enter(c.typed);
    if (c.shows_look) {
      EXPECT_TRUE(shows_look_page(game));
      game.press_key();
    }
    EXPECT_TRUE(game.shows_main_screen_of(20));
    EXPECT_EQ(game.row(19), empty_prompt) << "the typed line is gone";
  }
}

class QuitWord : public ::testing::TestWithParam<std::string_view> {};

// Each quit word, in any case and with spaces around it, keeps location 4's main screen with the
// typed line on row 18 and adds a press-any-key line on row 25; the run ends only after that key.
TEST_P(QuitWord, EndsTheGameAtOnceLeavingTheScreenAsTyped) {
  GameSession game;
  game.finish_introduction();
  game.walk_to(4);
  game.enter(GetParam());
  EXPECT_TRUE(game.shows_main_screen_of(4));
  EXPECT_EQ(game.row(18).substr(0, 2), "> ");
  EXPECT_EQ(game.row(25), "Press any key to continue");
  EXPECT_FALSE(game.run().ended());
  game.press_key();
  EXPECT_TRUE(game.run().ended());
}

INSTANTIATE_TEST_SUITE_P(Words, QuitWord,
                         ::testing::Values("END", "QUIT", "EXIT", "Q", "q", " quit "));

TEST_F(CommandHandler, HelpPageRowByRow) {
  game.enter("H");
  EXPECT_TRUE(game.shows_lines(texts::help_page));
  // The size check keeps the rows checked below in step with the page: 13 lines, a blank row, then
  // the key prompt.
  ASSERT_EQ(texts::help_page.size(), 13u);
  EXPECT_EQ(game.row(14), "");
  EXPECT_EQ(game.row(15), "PRESS ANY KEY...");
  EXPECT_EQ(game.row(16), "");
  game.press_key();
  EXPECT_TRUE(game.shows_main_screen_of(20));
}

TEST_F(CommandHandler, InventoryWithNothingTaken) {
  // Each of the four words shows the heading with nothing listed below it, then waits for a key.
  for (std::string_view word : {"INVENTORY", "INV", "ITEMS", "I"}) {
    game.enter(word);
    EXPECT_EQ(game.row(1), texts::inventory_heading) << word;
    EXPECT_EQ(game.row(2), "");
    EXPECT_EQ(game.row(3), "");
    EXPECT_EQ(game.row(4), "PRESS ANY KEY...");
    game.press_key();
  }
}

TEST_F(CommandHandler, PagesWaitForAKeyPressedAfterThem) {
  // The keys typed after the command are still waiting when the page is drawn.
  game.run().type("HELP\nXY");
  EXPECT_TRUE(game.shows_lines(texts::help_page));
  // Ten seconds pass and the page stays, so the X and Y typed before it was drawn did not close
  // it.
  game.run().advance(10'000);
  EXPECT_TRUE(game.shows_lines(texts::help_page));
  game.press_key();
  EXPECT_TRUE(game.shows_main_screen_of(20));
  // Neither X nor Y reaches the prompt line.
  EXPECT_EQ(game.row(19), empty_prompt);
}

TEST_F(CommandHandler, PresentEvidenceDoesNothingBesideTheSaloon) {
  game.walk_to(11);
  game.enter("PRESENT EVIDENCE");
  EXPECT_TRUE(game.shows_main_screen_of(11));
}

TEST_F(CommandHandler, PresentEvidenceAtTheFarSideOfTheSaloonSolvesTheCase) {
  game.walk_to(12);
  game.enter("present evidence");
  play_through_solved_ending(game);
}

// Play is run to 1790 of the 1800 seconds while the help page is open, so the ending starts with
// ten seconds left; it must still run through all its screens.
TEST_F(CommandHandler, SolvedEndingRunsToItsEndWhateverTimeWasLeft) {
  game.walk_to(12);
  game.enter("HELP");
  game.advance_to_play_time(1790);
  game.press_key();
  // Keys typed ahead with the command do not skip the confession.
  game.run().type("PRESENT EVIDENCE\nXYZ");
  // A full minute, well past the time limit, passes before the screens are checked.
  game.run().advance(60'000);
  play_through_solved_ending(game);
}

}  // namespace
}  // namespace game_test
