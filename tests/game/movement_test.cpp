// Moving over the map, with the compass and the look page of every location beside it.

#include <gtest/gtest.h>

#include <string>

#include "game/texts.h"
#include "tests/game/game_session.h"

namespace game_test {
namespace {

// One location's exits: the text its LOOK page shows and its neighbour in each direction.
struct LocationCase {
  int location;
  std::string_view exits_text;
  int north, east, south, west;  // 0: no exit
};

// Every exit listed here has its way back in the opposite direction, for example 1 west to 2 and 2
// east to 1.
const LocationCase locations[] = {
    {1, "WEST", 0, 0, 0, 2},
    {2, "NORTH OR EAST", 3, 1, 0, 0},
    {3, "NORTH, SOUTH, OR WEST", 22, 0, 2, 4},
    {4, "EAST, WEST, OR SOUTH", 0, 3, 5, 7},
    {5, "NORTH OR WEST", 4, 0, 0, 6},
    {6, "NORTH OR EAST", 7, 5, 0, 0},
    {7, "EAST, WEST, OR SOUTH", 0, 4, 6, 8},
    {8, "NORTH OR EAST", 9, 7, 0, 0},
    {9, "NORTH OR SOUTH", 10, 0, 8, 0},
    {10, "NORTH, SOUTH, OR WEST", 13, 0, 9, 11},
    {11, "NORTH OR EAST", 12, 10, 0, 0},
    {12, "SOUTH OR EAST", 0, 13, 11, 0},
    {13, "NORTH, SOUTH, OR WEST", 14, 0, 10, 12},
    {14, "EAST OR SOUTH", 0, 15, 13, 0},
    {15, "EAST OR WEST", 0, 16, 0, 14},
    {16, "EAST OR WEST", 0, 17, 0, 15},
    {17, "EAST, WEST, OR SOUTH", 0, 18, 20, 16},
    {18, "WEST OR SOUTH", 0, 0, 19, 17},
    {19, "NORTH OR WEST", 18, 0, 0, 20},
    {20, "NORTH, SOUTH, OR EAST", 17, 19, 21, 0},
    {21, "NORTH OR SOUTH", 20, 0, 22, 0},
    {22, "NORTH OR SOUTH", 21, 0, 3, 0},
};

// The three words of each direction, used in turn (and once in lower case) so that every word
// is tried.
const std::string_view words[4][4] = {
    {"GO NORTH", "NORTH", "N", "go north"},
    {"GO EAST", "EAST", "E", "east"},
    {"GO SOUTH", "SOUTH", "S", "s"},
    {"GO WEST", "WEST", "W", "Go West"},
};

using Movement = PlayingGame;

// For each location: the compass, the LOOK page, and then each of the four direction commands
// tried from there.
TEST_F(Movement, CompassLookAndEveryDirectionFromEveryLocation) {
  int word_turn = 0;
  for (const LocationCase& c : locations) {
    SCOPED_TRACE("location " + std::to_string(c.location));
    game.walk_to(c.location);
    const int targets[4] = {c.north, c.east, c.south, c.west};

    // Cell columns count from 1, so the N at column 39 is the 39th character of row 11, after 38
    // spaces; a direction without an exit leaves its cell a space.
    EXPECT_EQ(game.run().cell(11, 39).character, c.north ? 'N' : ' ');
    EXPECT_EQ(game.run().cell(12, 37).character, c.west ? 'W' : ' ');
    EXPECT_EQ(game.run().cell(12, 41).character, c.east ? 'E' : ' ');
    EXPECT_EQ(game.run().cell(13, 39).character, c.south ? 'S' : ' ');
    // Row 11 and row 13 hold only their compass letter, so when it is absent the trimmed row is
    // empty.
    EXPECT_EQ(game.row(11).size(), c.north ? 39u : 0u);
    EXPECT_EQ(game.row(13).size(), c.south ? 39u : 0u);

    game.enter("LOOK");
    EXPECT_EQ(game.row(1), c.exits_text);
    EXPECT_EQ(game.row(2), "");
    EXPECT_EQ(game.row(3), "PRESS ANY KEY...");
    game.press_key();

    for (int d = 0; d < 4; ++d) {
      const std::string_view word = words[d][word_turn++ % 4];
      SCOPED_TRACE(std::string{word});
      game.enter(word);
      // A direction with no exit must leave the player on the same main screen.
      if (targets[d] == 0) {
        EXPECT_TRUE(game.shows_main_screen_of(c.location)) << "no exit, no move";
        continue;
      }
      EXPECT_TRUE(game.shows_main_screen_of(targets[d]));
      // The move is recorded so that walk_to plans the way back from the new location.
      game.moved_to(targets[d]);
      game.walk_to(c.location);
    }
  }
}

// From 2, one N goes only as far as 3, though 3 has its own north exit to 22; a second N is needed
// to reach it.
TEST_F(Movement, OneCommandMakesOneStepEvenWhereMovesChain) {
  game.walk_to(2);
  game.enter("N");
  EXPECT_TRUE(game.shows_main_screen_of(3));
  game.enter("N");
  EXPECT_TRUE(game.shows_main_screen_of(22));
}

// At the start location 20, which has a north exit, none of these lines moves the player: a
// doubled space, GO with a letter, words run together or spaced apart, a bare GO and a trailing
// letter.
TEST_F(Movement, WordsThatAreNotWholeDirectionWordsMoveNowhere) {
  for (std::string_view line : {"GO  NORTH", "GO N", "NORTHEAST", "NORTH EAST", "GO", "NORTHN"}) {
    game.enter(line);
    EXPECT_TRUE(game.shows_main_screen_of(20)) << line;
  }
}

}  // namespace
}  // namespace game_test
