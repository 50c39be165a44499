/*
 * Holds the map as two fixed tables: exits_table gives each location its exits text, and
 * move_table lists every allowed move grouped by direction. exits_text_at and exits_name read the
 * exits texts held in the game state by location, while find_move walks move_table for one
 * direction, stepping each row it tests until the current location matches a row's from-location.
 */
#include "game/world_map.h"

#include <string>

namespace game {

namespace {
using enum Direction;
}

// clang-format off
// One row per location: location, step_line, exits text.
const std::array<ExitsRow, location_count> exits_table = {{
    {1, 24, "WEST"},
    {2, 25, "NORTH OR EAST"},
    {3, 26, "NORTH, SOUTH, OR WEST"},
    {4, 27, "EAST, WEST, OR SOUTH"},
    {5, 28, "NORTH OR WEST"},
    {6, 29, "NORTH OR EAST"},
    {7, 30, "EAST, WEST, OR SOUTH"},
    {8, 31, "NORTH OR EAST"},
    {9, 32, "NORTH OR SOUTH"},
    {10, 33, "NORTH, SOUTH, OR WEST"},
    {11, 34, "NORTH OR EAST"},
    {12, 35, "SOUTH OR EAST"},
    {13, 36, "NORTH, SOUTH, OR WEST"},
    {14, 37, "EAST OR SOUTH"},
    {15, 38, "EAST OR WEST"},
    {16, 39, "EAST OR WEST"},
    {17, 40, "EAST, WEST, OR SOUTH"},
    {18, 41, "WEST OR SOUTH"},
    {19, 42, "NORTH OR WEST"},
    {20, 43, "NORTH, SOUTH, OR EAST"},
    {21, 44, "NORTH OR SOUTH"},
    {22, 45, "NORTH OR SOUTH"},
}};
// clang-format on

// clang-format off
// One row per move, in the order tried; the step_line is shared by the test and the move.
const std::array<MoveRow, 50> move_table = {{
    // direction, step_line, from -> to
    {north, 196,  2,  3},
    {north, 197,  3, 22},
    {north, 198, 22, 21},
    {north, 199, 21, 20},
    {north, 200, 20, 17},
    {north, 201, 19, 18},
    {north, 202,  5,  4},
    {north, 203,  6,  7},
    {north, 204,  8,  9},
    {north, 205,  9, 10},
    {north, 206, 10, 13},
    {north, 207, 13, 14},
    {north, 208, 11, 12},

    {east,  211,  8,  7},
    {east,  212,  7,  4},
    {east,  213,  4,  3},
    {east,  214,  6,  5},
    {east,  215,  2,  1},
    {east,  216, 20, 19},
    {east,  217, 12, 13},
    {east,  218, 11, 10},
    {east,  219, 14, 15},
    {east,  220, 15, 16},
    {east,  221, 16, 17},
    {east,  222, 17, 18},

    {south, 225,  7,  6},
    {south, 226,  4,  5},
    {south, 227, 12, 11},
    {south, 228, 18, 19},
    {south, 229, 14, 13},
    {south, 230, 13, 10},
    {south, 231, 10,  9},
    {south, 232,  9,  8},
    {south, 233, 17, 20},
    {south, 234, 20, 21},
    {south, 235, 21, 22},
    {south, 236, 22,  3},
    {south, 237,  3,  2},

    {west,  240,  1,  2},
    {west,  241,  5,  6},
    {west,  242,  3,  4},
    {west,  243,  4,  7},
    {west,  244,  7,  8},
    {west,  245, 10, 11},
    {west,  246, 13, 12},
    {west,  247, 19, 20},
    {west,  248, 18, 17},
    {west,  249, 17, 16},
    {west,  250, 16, 15},
    {west,  251, 15, 14},
}};
// clang-format on

std::string_view direction_name(Direction direction) {
  // Returns the words used inside the exits texts, so exits_name can search for them directly; the
  // empty fallback is reached only for a value outside the four enumerators.
  switch (direction) {
    case north:
      return "NORTH";
    case east:
      return "EAST";
    case south:
      return "SOUTH";
    case west:
      return "WEST";
  }
  return "";
}

Direction opposite(Direction direction) {
  switch (direction) {
    case north:
      return south;
    case east:
      return west;
    case south:
      return north;
    case west:
      return east;
  }
  // Falls back to the given value for a value outside the four enumerators.
  return direction;
}

const console::text_string& exits_text_at(console::Console& con, const GameState& state) {
  static const console::text_string none;
  long index = 0;
  // Locations run from 1 to 22 while exits_text starts at 0, hence index - 1: location 3 reads
  // exits_text[2].
  if (!console::whole_in_range(state.location, 1, location_count, index)) {
    con.raise_error(console::RuntimeError::subscript_out_of_range);
    // The static empty text gives the caller a reference that stays valid after the error is
    // raised.
    return none;
  }
  return state.exits_text[index - 1];
}

bool exits_name(console::Console& con, const GameState& state, Direction direction) {
  // A plain substring search: at location 3, "NORTH, SOUTH, OR WEST" contains "NORTH", so north
  // counts as named.
  return exits_text_at(con, state).find(direction_name(direction)) != std::string::npos;
}

std::optional<int> find_move(console::Console& con, const GameState& state, Direction direction) {
  // Rows of other directions are skipped without a step; for north from 20, steps 196 to 200 run
  // and 17 is returned. A location with no row for the direction steps every row of that direction
  // and yields nullopt.
  for (const MoveRow& row : move_table) {
    if (row.direction != direction) continue;
    con.step(row.step_line);
    if (state.location == row.from) return row.to;
  }
  return std::nullopt;
}

}  // namespace game
