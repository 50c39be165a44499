// The map's data as built: what the compass and the look command show must be the exits that
// work, and every place must be reachable and left the way it was entered.

#include "game/world_map.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using game::Direction;

constexpr Direction all_directions[] = {Direction::north, Direction::east, Direction::south,
                                        Direction::west};

// Returns the first row in move_table that leaves this location in this direction, or nullptr if
// there is none; the two-way test below checks that at most one such row exists.
const game::MoveRow* move_from(int location, Direction direction) {
  for (const game::MoveRow& move : game::move_table) {
    if (move.from == location && move.direction == direction) return &move;
  }
  return nullptr;
}

TEST(WorldMap, ExitsTextNamesExactlyTheDirectionsThatMove) {
  for (const game::ExitsRow& exits : game::exits_table) {
    for (Direction direction : all_directions) {
      // A plain substring search would also count a direction hidden inside a longer word; the
      // next test rules that case out.
      const bool named = exits.text.find(game::direction_name(direction)) != std::string::npos;
      EXPECT_EQ(named, move_from(exits.location, direction) != nullptr)
          << "location " << exits.location << " \"" << exits.text << "\", "
          << game::direction_name(direction);
    }
  }
}

TEST(WorldMap, NoDirectionWordStandsInsideAnotherWord) {
  for (const game::ExitsRow& exits : game::exits_table) {
    std::set<std::string> words;
    std::string word;
    // The appended space closes the last word. Only A to Z build words, so "NORTH, SOUTH, OR EAST"
    // yields NORTH, SOUTH, OR and EAST.
    for (char c : std::string{exits.text} + " ") {
      if (c >= 'A' && c <= 'Z') {
        word += c;
      } else if (!word.empty()) {
        words.insert(word);
        word.clear();
      }
    }
    for (const std::string& w : words) {
      EXPECT_TRUE(w == "OR" || w == "NORTH" || w == "EAST" || w == "SOUTH" || w == "WEST")
          << "location " << exits.location << " has the word " << w;
    }
  }
}

TEST(WorldMap, EveryLinkIsTwoWayAndEachDirectionHasOneRowPerPlace) {
  for (const game::MoveRow& move : game::move_table) {
    // Each move must have a row leading back the opposite way, and that row must end where this
    // move started.
    const game::MoveRow* back = move_from(move.to, game::opposite(move.direction));
    ASSERT_NE(back, nullptr) << move.from << " -> " << move.to << " has no way back";
    EXPECT_EQ(back->to, move.from);
    int rows_here = 0;
    for (const game::MoveRow& other : game::move_table) {
      // The bool adds 0 or 1, so rows_here counts the rows with this move's origin and direction.
      rows_here += other.from == move.from && other.direction == move.direction;
    }
    EXPECT_EQ(rows_here, 1) << "location " << move.from;
  }
}

TEST(WorldMap, EveryLocationIsReachableFromTheStart) {
  std::set<int> reached{20};
  // Repeats whole passes over the table until a pass adds nothing. insert().second is true only
  // for a newly reached location.
  for (bool grew = true; grew;) {
    grew = false;
    for (const game::MoveRow& move : game::move_table) {
      if (reached.contains(move.from) && reached.insert(move.to).second) grew = true;
    }
  }
  // Twenty-two distinct ints whose smallest is 1 and largest is 22 must be exactly 1 to 22.
  EXPECT_EQ(reached.size(), 22u);
  EXPECT_EQ(*reached.begin(), 1);
  EXPECT_EQ(*reached.rbegin(), 22);
}

TEST(WorldMap, TablesAreInIndexAndTryingOrder) {
  // The exits texts are set one step each in index order; the moves of a direction follow
  // its test's step one by one.
  for (std::size_t i = 0; i < game::exits_table.size(); ++i) {
    EXPECT_EQ(game::exits_table[i].location, static_cast<int>(i) + 1);
    EXPECT_EQ(game::exits_table[i].step_line, 24 + static_cast<int>(i));
  }
  for (std::size_t i = 1; i < game::move_table.size(); ++i) {
    const game::MoveRow& before = game::move_table[i - 1];
    const game::MoveRow& row = game::move_table[i];
    // Only neighbouring rows of the same direction are compared, so where the direction changes
    // the step lines may jump.
    if (row.direction == before.direction) {
      EXPECT_EQ(row.step_line, before.step_line + 1);
    }
  }
}

}  // namespace
