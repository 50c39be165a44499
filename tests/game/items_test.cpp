// The four items: taken once, only at their place; their pages only while held.

#include <gtest/gtest.h>

#include <string>

#include "game/texts.h"
#include "tests/game/game_session.h"

namespace game_test {
namespace {

// One row of the item table: the command that takes the item, the location it lies at, and the
// line the inventory page shows for it.
struct ItemCase {
  std::string_view take;
  int place;
  std::string_view inventory_line;
  // The commands that answer while the item is held, anywhere, and their pages.
  std::string_view first_command;
  // Pointers, so that an item with a single command can leave the second page as nullptr, with an
  // empty second command beside it.
  const texts::Lines* first_page;
  std::string_view second_command;
  const texts::Lines* second_page;
};

// The four places are 1, 2, 5 and 11, the same locations whose item lines the layout test expects.
const ItemCase items[] = {
    {"TAKE POSTER", 1, texts::inventory_poster, "EXAMINE POSTER", &texts::examine_poster, "",
     nullptr},
    {"TAKE SHOVEL", 2, texts::inventory_shovel, "EXAMINE SHOVEL", &texts::examine_shovel, "",
     nullptr},
    {"TAKE CHEESE", 5, texts::inventory_cheese, "EXAMINE CHEESE", &texts::examine_cheese,
     "EAT CHEESE", &texts::eat_cheese},
    {"TAKE WHISKEY", 11, texts::inventory_whiskey, "EXAMINE WHISKEY", &texts::examine_whiskey,
     "DRINK WHISKEY", &texts::drink_whiskey},
};

using Items = PlayingGame;

// Descriptions begin at row 17 and one empty row follows them, so the item line is the row after
// that; location 1 with its three-line description gives 17 + 3 + 1 = 21, one row above its prompt
// row 22 in the main screen test.
int item_line_row(int place) {
  return 17 + static_cast<int>(texts::location_descriptions[place].size()) + 1;
}

// Each item in turn: nothing answers before it is taken, the take works only at its place and
// only once, and its pages then answer wherever the player stands.
TEST_F(Items, TakenOnceAtTheirPlaceThenExaminedAnywhere) {
  for (const ItemCase& item : items) {
    SCOPED_TRACE(std::string{item.take});
    // No item lies at 20, so every case here uses the start location 20 as the other place.
    const int elsewhere = item.place == 20 ? 19 : 20;
    game.walk_to(elsewhere);
    game.enter(item.take);
    game.walk_to(item.place);
    const int item_row = item_line_row(item.place);
    // A take at the wrong place must leave the item where it lies, so its line still shows once
    // the player arrives.
    EXPECT_EQ(game.row(item_row), texts::item_lines[item.place]) << "not taken elsewhere";

    // Both commands go through one loop; the empty second command of the poster and the shovel is
    // skipped.
    for (std::string_view command : {item.first_command, item.second_command}) {
      if (command.empty()) continue;
      game.enter(command);
      EXPECT_TRUE(game.shows_main_screen_of(item.place)) << command << " before the take";
    }

    game.enter(item.take);
    EXPECT_TRUE(game.shows_main_screen_of(item.place));
    EXPECT_EQ(game.row(item_row - 1), "") << "the empty line above the item line stays";
    EXPECT_EQ(game.row(item_row), empty_prompt) << "the prompt takes the item line's row";
    game.enter(item.take);
    EXPECT_EQ(game.row(item_row), empty_prompt);

    // Away from the item's place again, to show that its pages answer wherever the player stands
    // once it is held.
    game.walk_to(elsewhere);
    game.enter(item.first_command);
    EXPECT_TRUE(game.shows_lines(*item.first_page));
    game.press_key();
    if (item.second_page != nullptr) {
      game.enter(item.second_command);
      EXPECT_TRUE(game.shows_lines(*item.second_page));
      game.press_key();
    }
    EXPECT_TRUE(game.shows_main_screen_of(elsewhere));
  }

  // All four held, listed in a fixed order whatever the order of taking.
  game.enter("INVENTORY");
  // After the loop all four items are held; rows 3 to 6 list whiskey, cheese, shovel, poster, the
  // reverse of the order they were taken in.
  EXPECT_EQ(game.row(1), texts::inventory_heading);
  EXPECT_EQ(game.row(2), "");
  EXPECT_EQ(game.row(3), texts::inventory_whiskey);
  EXPECT_EQ(game.row(4), texts::inventory_cheese);
  EXPECT_EQ(game.row(5), texts::inventory_shovel);
  EXPECT_EQ(game.row(6), texts::inventory_poster);
  EXPECT_EQ(game.row(7), "");
  EXPECT_EQ(game.row(8), "PRESS ANY KEY...");
}

TEST_F(Items, InventoryListsOnlyWhatIsHeld) {
  game.walk_to(1);
  game.enter("TAKE POSTER");
  game.enter("I");
  EXPECT_EQ(game.row(3), texts::inventory_poster);
  EXPECT_EQ(game.row(4), "");
  EXPECT_EQ(game.row(5), "PRESS ANY KEY...");
}

// Drinking twice must not use the whiskey up: the abbreviation INV still lists it afterwards.
TEST_F(Items, ItemPagesKeepTheItemHeld) {
  game.walk_to(11);
  game.enter("TAKE WHISKEY");
  for (int i = 0; i < 2; ++i) {
    game.enter("DRINK WHISKEY");
    EXPECT_TRUE(game.shows_lines(texts::drink_whiskey));
    game.press_key();
  }
  game.enter("INV");
  EXPECT_EQ(game.row(3), texts::inventory_whiskey);
}

// At 11 without the shovel, nothing happens; at 2 with it, neither "USE SHOVEL" nor the partial or
// other-item commands do anything; only "use shovel" back at 11, in lower case, leads into the
// solved ending.
TEST_F(Items, UseShovelOnlyAtTheSaloonAndOnlyWithTheShovel) {
  game.walk_to(11);
  game.enter("USE SHOVEL");
  EXPECT_TRUE(game.shows_main_screen_of(11)) << "without the shovel";
  game.walk_to(2);
  game.enter("TAKE SHOVEL");
  for (std::string_view line : {"USE SHOVEL", "USE", "TAKE", "USE POSTER", "READ POSTER"}) {
    game.enter(line);
    EXPECT_TRUE(game.shows_main_screen_of(2)) << line;
  }
  game.walk_to(11);
  game.enter("use shovel");
  play_through_solved_ending(game);
}

}  // namespace
}  // namespace game_test
