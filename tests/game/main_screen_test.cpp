// The main screen: title box, compass, hint, the description of each location and the prompt.

#include <gtest/gtest.h>

#include <string>

#include "console/core/text_page.h"
#include "game/texts.h"
#include "tests/game/game_session.h"

namespace game_test {
namespace {

using MainScreen = PlayingGame;

TEST_F(MainScreen, FirstScreenAtTheStartLocation) {
  EXPECT_EQ(game.row(1), "");
  EXPECT_EQ(game.row(2), std::string(31, ' ') + "  30: 0.000");
  EXPECT_EQ(game.row(3), "");
  EXPECT_TRUE(game.shows_lines(texts::title_box, 4));
  // Row 6 and row 12 fill all 80 columns without leaving an empty row after them.
  EXPECT_EQ(game.run().page().row_text(6), std::string{texts::title_box[2]});
  EXPECT_EQ(game.row(11), std::string(38, ' ') + "N");
  EXPECT_EQ(game.row(12), "*" + std::string(33, '-') + "*   + E *" + std::string(36, '-') + "*");
  EXPECT_EQ(game.row(13), std::string(38, ' ') + "S");
  EXPECT_EQ(game.row(14), "");
  EXPECT_EQ(game.row(15), texts::hint_line);
  EXPECT_EQ(game.row(16), "");
  EXPECT_TRUE(game.shows_main_screen_of(20));
  EXPECT_EQ(game.row(19), empty_prompt);
  EXPECT_EQ(game.run().page().row_text(19).substr(0, 2), "> ");
}

TEST_F(MainScreen, DarkGreyOnBlackOverTheWholeScreen) {
  const console::TextPage page = game.run().page();
  for (const console::Cell& cell : page.cells) {
    ASSERT_EQ(cell.colour, console::make_colour(8, 0, false));
  }
}

struct DescriptionCase {
  int location;
  int prompt_row;  // while the item, if any, still lies there
};

// Walks to every location and checks its description, its item line and the prompt's row.
TEST_F(MainScreen, EachLocationsDescriptionItemLineAndPromptRow) {
  const DescriptionCase cases[] = {
      {1, 22},  {2, 21},  {3, 19},  {4, 18},  {5, 21},  {6, 18},  {7, 19},  {8, 18},
      {9, 19},  {10, 18}, {11, 21}, {12, 20}, {13, 18}, {14, 18}, {15, 18}, {16, 18},
      {17, 18}, {18, 19}, {19, 19}, {20, 19}, {21, 19}, {22, 19},
  };
  for (const DescriptionCase& c : cases) {
    SCOPED_TRACE("location " + std::to_string(c.location));
    game.walk_to(c.location);
    const texts::Lines lines = texts::location_descriptions[c.location];
    EXPECT_TRUE(game.shows_lines(lines, 17));
    const std::string_view item_line = texts::item_lines[c.location];
    if (!item_line.empty()) {
      EXPECT_EQ(game.row(c.prompt_row - 2), "");
      EXPECT_EQ(game.row(c.prompt_row - 1), item_line);
    } else {
      EXPECT_EQ(17 + static_cast<int>(lines.size()), c.prompt_row);
    }
    EXPECT_EQ(game.row(c.prompt_row), empty_prompt);
  }
}

TEST_F(MainScreen, NothingOfAPageSurvivesIntoTheNextMainScreen) {
  game.enter("HELP");
  game.press_key();
  EXPECT_TRUE(game.shows_main_screen_of(20));
  EXPECT_EQ(game.row(20), "");
  EXPECT_EQ(game.row(21), "");
  EXPECT_EQ(game.row(19), empty_prompt);
}

}  // namespace
}  // namespace game_test
