// The step lines the game reports: where each wait stands, the balance of the sub-step calls,
// and the line a run-time error names.

#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "game/world_map.h"
#include "tests/game/game_session.h"

namespace game_test {
namespace {

// Each introduction wait has its own step line: 67, 85 and 90, and then 709 once the first
// main-screen prompt waits.
TEST(StepLines, IntroductionWaits) {
  GameSession game;
  EXPECT_EQ(game.run().console().step_line(), 67);
  game.press_key();
  EXPECT_EQ(game.run().console().step_line(), 85);
  game.press_key();
  EXPECT_EQ(game.run().console().step_line(), 90);
  game.press_key();
  EXPECT_EQ(game.run().console().step_line(), 709) << "the prompt paces its frames";
  EXPECT_EQ(game.run().console().return_stack_depth(), 1u) << "inside handle_command only";
}

// A page that a command opens at a location, and the step line its key wait reports.
struct WaitCase {
  int location;
  std::string_view command;
  int wait_line;  // the page's last step
};

TEST(StepLines, EachPageWaitsAtTheLastStepItsFirstLineAndLengthGive) {
  const WaitCase cases[] = {
      {20, "HELP", 172},
      {20, "LOOK", 180},
      {20, "INVENTORY", 193},
      {20, "EXAMINE JESSE", 518},
      {20, "KISS HER", 545},
      {19, "EXAMINE DOC", 456},
      {18, "TALK TO SHERIFF", 447},
      {22, "EXAMINE DEPUTY", 489},
      {15, "SIGN FROM GOD", 428},
      {11, "TALK TO BARTENDER", 354},
      {6, "EXAMINE SLIM", 329},
      {1, "TALK TO JESSE", 507},
  };
  // One session runs all the cases: walk_to moves between them, and press_key closes each page
  // before the next command is entered.
  GameSession game;
  game.finish_introduction();
  for (const WaitCase& c : cases) {
    game.walk_to(c.location);
    game.enter(c.command);
    EXPECT_EQ(game.run().console().step_line(), c.wait_line) << c.command;
    EXPECT_EQ(game.run().console().return_stack_depth(), 1u) << c.command;
    game.press_key();
  }
  // The whiskey page answers only while the whiskey is held, so it is taken first.
  game.walk_to(11);
  game.enter("TAKE WHISKEY");
  game.enter("EXAMINE WHISKEY");
  EXPECT_EQ(game.run().console().step_line(), 282);
  game.press_key();
  // PRESENT EVIDENCE at 12 leads into the ending: the first page waits at 690, the second at 696,
  // and after its key the program stops at 697.
  game.walk_to(12);
  game.enter("PRESENT EVIDENCE");
  EXPECT_EQ(game.run().console().step_line(), 690);
  game.press_key();
  EXPECT_EQ(game.run().console().step_line(), 696);
  game.press_key();
  EXPECT_EQ(game.run().console().step_line(), 697) << "end_program";
}

// Twenty moves alternating S and N, then an unknown command: afterwards the depth is 1, as at each
// prompt wait.
TEST(StepLines, ManyCommandsLeaveTheReturnStackBalanced) {
  GameSession game;
  game.finish_introduction();
  for (int i = 0; i < 20; ++i) game.enter(i % 2 ? "N" : "S");
  game.enter("NOTHING AT ALL");
  EXPECT_EQ(game.run().console().return_stack_depth(), 1u);
}

// The exits table read with a location outside 1 to 22, as no move can make it: the error box
// names the step that read it.
TEST(StepLines, ExitsIndexOutsideTheTableIsSubscriptOutOfRangeAtItsStep) {
  // The run is given its own body in place of the game, so that the exits table can be read at
  // locations no move can reach.
  struct Reading {
    float location;
    std::string exits;
  };
  std::vector<Reading> readings;
  console::HeadlessRun run([&](console::Console& con) {
    game::GameState state;
    game::init_time_limit_and_exits(con, state);
    // The expected texts and their messages show 1.5 going to 2 and 22.5 to 22; 0.5 and 23 fall
    // outside the table.
    for (float location : {1.5f, 22.5f, 0.5f, 23.0f}) {
      state.location = location;
      con.step(176);
      readings.push_back({location, game::exits_text_at(con, state)});
    }
    // The run is closed with a step and end_program so that settle can finish.
    con.step(177);
    con.end_program();
  });
  run.settle();
  ASSERT_EQ(readings.size(), 4u);
  EXPECT_EQ(readings[0].exits, "NORTH OR EAST") << "1.5 rounds to 2";
  EXPECT_EQ(readings[1].exits, "NORTH OR SOUTH") << "22.5 rounds to 22";
  EXPECT_EQ(readings[2].exits, "");
  EXPECT_EQ(readings[3].exits, "");
  // Two boxes: one each for 0.5 and 23, the readings that gave an empty exits text.
  ASSERT_EQ(run.boxes().size(), 2u);
  EXPECT_EQ(run.boxes()[0].title, "Unhandled Error #9");
  EXPECT_EQ(run.boxes()[0].text, "Line: 176 (in main module)\nSubscript out of range\nContinue?");
}

}  // namespace
}  // namespace game_test
