/*
 * Reads and carries out one typed command. handle_command prints the prompt, reads the line under
 * the time limit, then upper-cases and trims it. It then walks command_chain in table order: it
 * steps each test's first_line whether or not the test matches. Each test whose words, location
 * and flag all hold is run by carry_out, whose own steps count on from first_line + 1. Only a move
 * that finds a destination stops the walk early. The small constexpr builders below fill the
 * table's Condition and Effect fields.
 */
#include "game/command_chain.h"

#include <algorithm>

#include "console/core/page_helpers.h"
#include "game/endings.h"
#include "game/print_steps.h"
#include "game/timed_command.h"

namespace game {

namespace {

// --- Conditions ------------------------------------------------------------------------------
constexpr Condition anywhere() {
  // Location 0 and a null flag: the words alone decide, in any location.
  return {};
}
constexpr Condition at(int location) {
  return {.location = location};
}
constexpr Condition holding(float GameState::*flag) {
  // Any location, with the item flag at 1, meaning the item has been taken.
  return {.flag = flag, .flag_value = 1};
}
constexpr Condition holding_at(float GameState::*flag, int location) {
  return {.location = location, .flag = flag, .flag_value = 1};
}
constexpr Condition lying_at(float GameState::*flag, int location) {
  // The item still lies at `location` (flag 0); the take effect later sets this same flag to 1, so
  // a second TAKE there no longer matches.
  return {.location = location, .flag = flag, .flag_value = 0};
}

// --- Effects ---------------------------------------------------------------------------------
constexpr Effect ends_game() {
  return {.kind = EffectKind::end_game};
}
constexpr Effect help_page() {
  return {.kind = EffectKind::help};
}
constexpr Effect look_page() {
  return {.kind = EffectKind::look};
}
constexpr Effect inventory_page() {
  return {.kind = EffectKind::inventory};
}
constexpr Effect move(Direction direction) {
  return {.kind = EffectKind::move, .direction = direction};
}
constexpr Effect take(const std::string_view& message) {
  // Stores the address of `message`, so it must be given a namespace-scope text such as
  // texts::take_whiskey, never a temporary.
  return {.kind = EffectKind::take, .message = &message};
}
constexpr Effect page(const texts::Lines& lines) {
  return {.kind = EffectKind::page, .page = &lines};
}
constexpr Effect solves_case() {
  return {.kind = EffectKind::solve};
}

using enum Direction;
using S = GameState;

}  // namespace

// clang-format off
const std::array<ChainTest, 46> command_chain = {{
    // first step_line, words, condition, effect
    {151, {"END", "QUIT", "EXIT", "Q"},        anywhere(), ends_game()},
    {154, {"HELP", "H"},                       anywhere(), help_page()},
    {174, {"LOOK AROUND", "LOOK", "L"},        anywhere(), look_page()},
    {182, {"INVENTORY", "INV", "ITEMS", "I"},  anywhere(), inventory_page()},
    {195, {"GO NORTH", "NORTH", "N"},          anywhere(), move(north)},
    {210, {"GO EAST", "EAST", "E"},            anywhere(), move(east)},
    {224, {"GO SOUTH", "SOUTH", "S"},          anywhere(), move(south)},
    {239, {"GO WEST", "WEST", "W"},            anywhere(), move(west)},
    {255, {"TAKE WHISKEY"},     lying_at(&S::has_whiskey, 11),  take(texts::take_whiskey)},
    {259, {"TAKE CHEESE"},      lying_at(&S::has_cheese, 5),    take(texts::take_cheese)},
    {263, {"TAKE SHOVEL"},      lying_at(&S::has_shovel, 2),    take(texts::take_shovel)},
    {267, {"TAKE POSTER"},      lying_at(&S::has_poster, 1),    take(texts::take_poster)},
    {276, {"EXAMINE WHISKEY"},  holding(&S::has_whiskey),       page(texts::examine_whiskey)},
    {284, {"DRINK WHISKEY"},    holding(&S::has_whiskey),       page(texts::drink_whiskey)},
    {290, {"EXAMINE CHEESE"},   holding(&S::has_cheese),        page(texts::examine_cheese)},
    {298, {"EAT CHEESE"},       holding(&S::has_cheese),        page(texts::eat_cheese)},
    {304, {"EXAMINE SHOVEL"},   holding(&S::has_shovel),        page(texts::examine_shovel)},
    {310, {"USE SHOVEL"},       holding_at(&S::has_shovel, 11), solves_case()},
    {315, {"EXAMINE POSTER"},   holding(&S::has_poster),        page(texts::examine_poster)},
    {324, {"EXAMINE SLIM"},                      at(6),  page(texts::examine_slim)},
    {331, {"TALK TO SLIM"},                      at(6),  page(texts::talk_to_slim)},
    {340, {"EXAMINE BARTENDER"},                 at(11), page(texts::examine_bartender)},
    {347, {"TALK TO BARTENDER"},                 at(11), page(texts::talk_to_bartender)},
    {356, {"HOW WAS THE DEPUTY"},                at(11), page(texts::how_was_the_deputy)},
    {365, {"ANYONE HATE HIM"},                   at(11), page(texts::anyone_hate_him)},
    {372, {"EXAMINE EMILY"},                     at(12), page(texts::examine_emily)},
    {380, {"TALK TO EMILY"},                     at(12), page(texts::talk_to_emily)},
    {388, {"WHY DO YOU SAY THAT"},               at(12), page(texts::why_do_you_say_that)},
    {398, {"WHERE WERE YOU DURING THE MURDER"},  at(12), page(texts::where_were_you_during_the_murder)},
    {407, {"EXAMINE PASTOR"},                    at(15), page(texts::examine_pastor)},
    {415, {"TALK TO PASTOR"},                    at(15), page(texts::talk_to_pastor)},
    {424, {"SIGN FROM GOD"},                     at(15), page(texts::sign_from_god)},
    {431, {"EXAMINE SHERIFF"},                   at(18), page(texts::examine_sheriff)},
    {439, {"TALK TO SHERIFF"},                   at(18), page(texts::talk_to_sheriff)},
    {450, {"EXAMINE DOC"},                       at(19), page(texts::examine_doc)},
    {458, {"TALK TO DOC"},                       at(19), page(texts::talk_to_doc)},
    // The Outlaw and the Deputy's body are at the crime scene, whose description names them.
    {467, {"EXAMINE OUTLAW"},                    at(22), page(texts::examine_outlaw)},
    {474, {"TALK TO OUTLAW"},                    at(22), page(texts::talk_to_outlaw)},
    {484, {"EXAMINE DEPUTY"},                    at(22), page(texts::examine_deputy)},
    {493, {"EXAMINE JESSE"},                     at(1),  page(texts::examine_jesse_at_station)},
    {503, {"TALK TO JESSE"},                     at(1),  page(texts::talk_to_jesse_at_station)},
    {510, {"EXAMINE JESSE"},                     at(20), page(texts::examine_jesse_at_office)},
    {520, {"TALK TO JESSE"},                     at(20), page(texts::talk_to_jesse_at_office)},
    {530, {"CONSOLE HER"},                       at(20), page(texts::console_her)},
    {540, {"KISS HER"},                          at(20), page(texts::kiss_her)},
    {548, {"PRESENT EVIDENCE"},                  at(12), solves_case()},
}};
// clang-format on

namespace {

// Steps that frame the chain: 147 enters the sub-step, 148 prints the prompt, 149 reads and 150
// normalises; after the tests, 551 and 552 close it.
constexpr int entry_line = 147;
constexpr int prompt_line = 148;
constexpr int read_line = 149;
constexpr int normalise_line = 150;
constexpr int end_line = 551;
constexpr int return_line = 552;

// A test holds when the command equals one of its words exactly, the location matches unless the
// condition's location is 0, and the flag has its value unless no flag is given. Example: "TAKE
// CHEESE" at location 5 with has_cheese 0 holds; with has_cheese 1 it does not.
bool matches(const ChainTest& test, const GameState& state) {
  const bool word_matches = std::ranges::any_of(
      test.words, [&](std::string_view word) { return !word.empty() && state.command == word; });
  if (!word_matches) return false;
  const Condition& when = test.condition;
  if (when.location != 0 && state.location != when.location) return false;
  return when.flag == nullptr || state.*when.flag == when.flag_value;
}

// The inventory's item lines each have a step of their own, shown or not.
struct InventoryRow {
  int step_line;
  float GameState::*flag;
  const std::string_view* line;
};
// Steps 186 to 189 in this order, one per item, between the blank line at step 185 and the one at
// step 190.
const InventoryRow inventory_rows[] = {
    {186, &GameState::has_whiskey, &texts::inventory_whiskey},
    {187, &GameState::has_cheese, &texts::inventory_cheese},
    {188, &GameState::has_shovel, &texts::inventory_shovel},
    {189, &GameState::has_poster, &texts::inventory_poster},
};

// Steps 183 to 193: a prompted page, printed here rather than by show_prompted_page because its
// item lines keep their steps when not shown.
void show_inventory(console::Console& con, const GameState& state) {
  con.step(183);
  con.clear_screen();
  con.step(184);
  console::print_line(con, texts::inventory_heading);
  con.step(185);
  console::print_line(con, "");
  // Every row's step runs even when the item is not held, so the steps after the list stay the
  // same whatever is carried.
  for (const InventoryRow& row : inventory_rows) {
    con.step(row.step_line);
    if (state.*row.flag == 1) console::print_line(con, *row.line);
  }
  con.step(190);
  console::print_line(con, "");
  con.step(191);
  console::print_line(con, console::press_any_key);
  // Step 192 waits for a key, which closes the page.
  console::wait_for_key(con, 192);
}

// Carries out a test that holds; false when it ends the command (a move was made).
bool carry_out(console::Console& con, GameState& state, const ChainTest& test) {
  // The test's own step; the effect's steps count on from it.
  const int line = test.first_line;
  switch (test.effect.kind) {
    case EffectKind::end_game:
      // For the END test this is step 152, after which the program ends.
      con.step(line + 1);
      con.end_program();
    case EffectKind::help:
      console::show_prompted_page(con, line + 1, texts::help_page);
      return true;
    case EffectKind::look: {
      // The location's exits text becomes a one-line page prompted from line + 1 (175); `exits`
      // lives until show_prompted_page returns, so the span over it stays valid.
      const std::string_view exits = exits_text_at(con, state);
      console::show_prompted_page(con, line + 1, std::span{&exits, 1});
      return true;
    }
    case EffectKind::inventory:
      show_inventory(con, state);
      return true;
    case EffectKind::move:
      // When find_move yields a destination the location changes and the walk stops, so no later
      // test sees the new location; with no exit that way the walk goes on.
      if (const std::optional<int> to = find_move(con, state, test.effect.direction)) {
        state.location = static_cast<float>(*to);
        return false;
      }
      return true;
    case EffectKind::take:
      // Take steps line + 1 to set the flag and line + 2 to print: for TAKE WHISKEY, 256 and 257.
      // The flag written is the one the lying_at condition tested, so each take row needs a
      // condition with a flag.
      con.step(line + 1);
      state.*test.condition.flag = 1;
      con.step(line + 2);
      console::print_line(con, *test.effect.message);
      return true;
    case EffectKind::page:
      console::show_page(con, line + 1, *test.effect.page);
      return true;
    case EffectKind::solve:
      // solved_ending never returns; it ends the program after the confession.
      solved_ending(con);
  }
  return true;
}

}  // namespace

console::text_string normalise_command(console::Console& con, const console::text_string& line) {
  console::text_string text = con.upper_case(line);
  // If the text is all spaces, find_last_not_of gives npos, and npos + 1 wraps to 0, emptying it;
  // the next erase then removes nothing. Example: "  look " becomes "LOOK".
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

void handle_command(console::Console& con, GameState& state) {
  con.step(entry_line);
  con.step(prompt_line);
  print_piece(con, texts::prompt);
  con.step(read_line);
  state.command = read_timed_command(con, state);
  con.step(normalise_line);
  state.command = normalise_command(con, state.command);
  // Later tests still run after a match; only a move that finds a destination breaks out. For
  // example, "N" with an exit north skips tests 210 to 548 and goes straight to step 551.
  for (const ChainTest& test : command_chain) {
    con.step(test.first_line);
    if (matches(test, state) && !carry_out(con, state, test)) break;
  }
  con.step(end_line);
  con.step(return_line);
  // Pairs with the call_sub_step made at step 119 before handle_command is entered.
  con.return_from_sub_step();
}

}  // namespace game
