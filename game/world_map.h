#pragma once
// The map: the exits text of every location and the moves between locations.

#include <array>
#include <optional>
#include <string_view>

#include "console/core/console.h"
#include "game/state.h"

namespace game {

enum class Direction { north, east, south, west };

// The word the compass and the exits texts use for a direction ("NORTH").
std::string_view direction_name(Direction direction);
Direction opposite(Direction direction);

struct ExitsRow {
  int location;
  int step_line;
  std::string_view text;
};

struct MoveRow {
  Direction direction;
  int step_line;
  int from;
  int to;
};

// One row per location, in index order.
extern const std::array<ExitsRow, location_count> exits_table;
// The moves in the order they are tried: all north rows, then east, south and west.
extern const std::array<MoveRow, 50> move_table;

// exits_text(location), the location rounded to the nearest whole number (halves to even); an
// index outside 1 to 22 raises "Subscript out of range" and reads an empty text.
const console::text_string& exits_text_at(console::Console& con, const GameState& state);

// Whether the current location's exits text contains the direction's word.
bool exits_name(console::Console& con, const GameState& state, Direction direction);

// Tries the rows of `direction` in order, one step each, and returns the first row's
// destination whose from-location is the current one.
std::optional<int> find_move(console::Console& con, const GameState& state, Direction direction);

}  // namespace game
