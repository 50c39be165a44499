// Every conversation answers at its own location and nowhere else.

#include <gtest/gtest.h>

#include <string>

#include "game/texts.h"
#include "tests/game/game_session.h"

namespace game_test {
namespace {

// One command, the location where it answers, and the page it shows there.
struct ConversationCase {
  std::string_view command;
  int location;
  const texts::Lines* page;
};

// EXAMINE JESSE and TALK TO JESSE appear twice, with a page for each location, so lookups must
// match command and location together.
const ConversationCase conversations[] = {
    {"EXAMINE SLIM", 6, &texts::examine_slim},
    {"TALK TO SLIM", 6, &texts::talk_to_slim},
    {"EXAMINE BARTENDER", 11, &texts::examine_bartender},
    {"TALK TO BARTENDER", 11, &texts::talk_to_bartender},
    {"HOW WAS THE DEPUTY", 11, &texts::how_was_the_deputy},
    {"ANYONE HATE HIM", 11, &texts::anyone_hate_him},
    {"EXAMINE EMILY", 12, &texts::examine_emily},
    {"TALK TO EMILY", 12, &texts::talk_to_emily},
    {"WHY DO YOU SAY THAT", 12, &texts::why_do_you_say_that},
    {"WHERE WERE YOU DURING THE MURDER", 12, &texts::where_were_you_during_the_murder},
    {"EXAMINE PASTOR", 15, &texts::examine_pastor},
    {"TALK TO PASTOR", 15, &texts::talk_to_pastor},
    {"SIGN FROM GOD", 15, &texts::sign_from_god},
    {"EXAMINE SHERIFF", 18, &texts::examine_sheriff},
    {"TALK TO SHERIFF", 18, &texts::talk_to_sheriff},
    {"EXAMINE DOC", 19, &texts::examine_doc},
    {"TALK TO DOC", 19, &texts::talk_to_doc},
    {"EXAMINE OUTLAW", 22, &texts::examine_outlaw},
    {"TALK TO OUTLAW", 22, &texts::talk_to_outlaw},
    {"EXAMINE DEPUTY", 22, &texts::examine_deputy},
    {"EXAMINE JESSE", 1, &texts::examine_jesse_at_station},
    {"TALK TO JESSE", 1, &texts::talk_to_jesse_at_station},
    {"EXAMINE JESSE", 20, &texts::examine_jesse_at_office},
    {"TALK TO JESSE", 20, &texts::talk_to_jesse_at_office},
    {"CONSOLE HER", 20, &texts::console_her},
    {"KISS HER", 20, &texts::kiss_her},
};

// The page a command shows at a location, or nullptr.
const texts::Lines* page_of(std::string_view command, int location) {
  for (const ConversationCase& c : conversations) {
    if (c.command == command && c.location == location) return c.page;
  }
  return nullptr;
}

using Conversations = PlayingGame;

// Every command is tried at each of locations 1 to 22. Where page_of finds a page, that page must
// be shown with an empty row below it and be closed by a key; anywhere else the command leaves the
// main screen. walk_to starts from wherever the last step ended.
TEST_F(Conversations, EachAnswersAtItsLocationOnly) {
  for (int location = 1; location <= 22; ++location) {
    game.walk_to(location);
    for (const ConversationCase& c : conversations) {
      SCOPED_TRACE(std::string{c.command} + " at location " + std::to_string(location));
      game.enter(c.command);
      if (const texts::Lines* page = page_of(c.command, location)) {
        EXPECT_TRUE(game.shows_lines(*page));
        EXPECT_EQ(game.row(static_cast<int>(page->size()) + 1), "") << "no prompt line";
        game.press_key();
      }
      EXPECT_TRUE(game.shows_main_screen_of(location));
    }
  }
}

TEST_F(Conversations, CommandsAreMatchedWholeAndInAnyCase) {
  game.walk_to(22);
  // Each near miss at location 22 leaves the main screen: the wrong person, a missing word, a
  // double space, swapped words or a misspelled name. Only the exact words, here in lower case
  // with spaces around them, show the page.
  for (std::string_view line : {"TALK TO DEPUTY", "TALK OUTLAW", "TALK", "EXAMINE  OUTLAW",
                                "OUTLAW EXAMINE", "EXAMINE JESEE"}) {
    game.enter(line);
    EXPECT_TRUE(game.shows_main_screen_of(22)) << line;
  }
  game.enter("  examine outlaw ");
  EXPECT_TRUE(game.shows_lines(texts::examine_outlaw));
}

TEST_F(Conversations, KeysTypedAheadDoNotSkipThePage) {
  game.walk_to(19);
  // "ABC" and the second line break are typed along with the command, before its page is drawn.
  game.run().type("TALK TO DOC\nABC\n");
  EXPECT_TRUE(game.shows_lines(texts::talk_to_doc));
  game.press_key();
  EXPECT_TRUE(game.shows_main_screen_of(19));
  EXPECT_EQ(game.row(19), empty_prompt) << "the closing key does not reach the next line";
}

}  // namespace
}  // namespace game_test
