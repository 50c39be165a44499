/*
 * Prints the current location's description as a sub-step. describe_location steps 123 to 144, one
 * per location in table order, and calls the block of the location that matches. The block steps
 * its entry line and prints its text lines on consecutive steps. For locations with an item it
 * then adds a blank line and the item line before it returns.
 */
#include "game/descriptions.h"

#include "console/core/page_helpers.h"
#include "game/print_steps.h"
#include "game/texts.h"

namespace game {

namespace {

constexpr int dispatch_entry_line = 122;
constexpr int dispatch_return_line = 145;

// Entry step, the description lines, at an item's place an empty line and (while the item lies
// there) its item line on one step, then the return.
void run_description_block(console::Console& con, const GameState& state,
                           const DescriptionBlock& block) {
  con.step(block.entry_line);
  // Indexed with the location number itself, 1 to 22.
  const texts::Lines lines = texts::location_descriptions[block.location];
  print_lines(con, block.entry_line + 1, lines);
  // The next step after the text: for location 1, with entry step 554 and n lines, it is 555 + n.
  int line = block.entry_line + 1 + static_cast<int>(lines.size());
  if (block.item_flag != nullptr) {
    con.step(line++);
    console::print_line(con, "");
    con.step(line++);
    // The item line's step runs even once the item is taken, which keeps the return step fixed.
    if (state.*block.item_flag == 0) console::print_line(con, texts::item_lines[block.location]);
  }
  con.step(line);
  con.return_from_sub_step();
}

}  // namespace

const std::array<DescriptionBlock, location_count> description_blocks = {{
    {1, 554, &GameState::has_poster},
    {2, 562, &GameState::has_shovel},
    {3, 569, nullptr},
    {4, 574, nullptr},
    {5, 578, &GameState::has_cheese},
    {6, 585, nullptr},
    {7, 589, nullptr},
    {8, 594, nullptr},
    {9, 598, nullptr},
    {10, 603, nullptr},
    {11, 607, &GameState::has_whiskey},
    {12, 615, nullptr},
    {13, 621, nullptr},
    {14, 625, nullptr},
    {15, 629, nullptr},
    {16, 633, nullptr},
    {17, 637, nullptr},
    {18, 641, nullptr},
    {19, 646, nullptr},
    {20, 651, nullptr},
    {21, 656, nullptr},
    {22, 661, nullptr},
}};

void describe_location(console::Console& con, const GameState& state) {
  con.step(dispatch_entry_line);
  for (const DescriptionBlock& block : description_blocks) {
    con.step(dispatch_entry_line + block.location);
    // Only the current location calls its block, but every location is still stepped, so the
    // return at 145 always follows step 144.
    if (state.location == block.location) {
      con.call_sub_step();
      run_description_block(con, state, block);
    }
  }
  con.step(dispatch_return_line);
  con.return_from_sub_step();
}

}  // namespace game
