/*
 * Drives one headless game run for the game tests: typing keys, advancing virtual time and reading
 * the page. GameSession keeps the location it expects the player to be in and the moment play
 * started, which finish_introduction sets and advance_to_play_time measures from, so timed steps
 * need finish_introduction first. walk_to plans a route over the move table and types each
 * direction, checking each screen on the way. play_through_solved_ending steps through the closing
 * screens and checks that the run ends only after the last key.
 */
#include "tests/game/game_session.h"

#include <deque>
#include <map>

#include "console/core/text_page.h"
#include "console/core/thread_schedules.h"
#include "game/run_game.h"
#include "game/world_map.h"

namespace game_test {

// Cuts trailing spaces only; an empty or all-space text gives an empty string.
std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string{end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1)};
}

// Gives the time of day to start at so that play begins at reading_ms, by taking off the
// introduction's length. The added day keeps the result within one day even when reading_ms is
// smaller: a reading of 5,000 with an 8,000 ms introduction gives -3,000, then 86,397,000.
std::int64_t start_time_for_play_at(std::int64_t reading_ms) {
  constexpr std::int64_t day_ms = 86'400'000;
  // The introduction takes the same virtual time whenever it starts.
  static const auto introduction_ms = [] {
    GameSession probe;
    probe.finish_introduction();
    return static_cast<std::int64_t>(probe.play_started_ms());
  }();
  return ((reading_ms - introduction_ms) % day_ms + day_ms) % day_ms;
}

GameSession::GameSession(std::int64_t start_time_of_day_ms)
    : run_(game::run_game, start_time_of_day_ms) {}

void GameSession::finish_introduction() {
  // These two spaces pass the screens before the blank one.
  run_.type(" ");
  run_.type(" ");
  // The blank screen takes its key at once: the countdown starts now. (Showing the first frame
  // then lets some virtual time pass.)
  play_started_ms_ = run_.now_ms();
  run_.type(" ");
}

void GameSession::enter(std::string_view line) {
  run_.type(std::string{line} + "\n");
}

void GameSession::advance_to_play_time(double seconds) {
  // Only moves forward: a play time already passed leaves the clock as it is.
  const double due = play_started_ms_ + seconds * 1000;
  if (due > run_.now_ms()) run_.advance(due - run_.now_ms());
}

void GameSession::walk_to(int location) {
  // Breadth-first over the moves, remembering the move that first reached each location.
  std::map<int, const game::MoveRow*> reached_by;
  std::deque<int> frontier{here_};
  // The search stops once the target is reached or the frontier runs out; a target equal to here_
  // needs no search and gives an empty path.
  while (!frontier.empty() && !reached_by.contains(location) && location != here_) {
    const int from = frontier.front();
    frontier.pop_front();
    for (const game::MoveRow& move : game::move_table) {
      // Moves back to here_ and to locations already reached are skipped, so each location keeps
      // the first move found, which lies on a path with the fewest moves.
      if (move.from != from || move.to == here_ || reached_by.contains(move.to)) continue;
      reached_by[move.to] = &move;
      frontier.push_back(move.to);
    }
  }
  std::deque<const game::MoveRow*> path;
  // Follows the recorded moves back from the target; if the target was never reached, at() throws
  // std::out_of_range.
  for (int at = location; at != here_; at = reached_by.at(at)->from) {
    path.push_front(reached_by.at(at));
  }
  // here_ is updated before each check, so a failed check ends the walk with here_ at the location
  // whose screen was due.
  for (const game::MoveRow* move : path) {
    enter(game::direction_name(move->direction));
    here_ = move->to;
    ASSERT_TRUE(shows_main_screen_of(here_));
  }
}

::testing::AssertionResult GameSession::shows_lines(texts::Lines lines, int first_row) const {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int at = first_row + static_cast<int>(i);
    if (row(at) != trimmed(lines[i])) {
      return ::testing::AssertionFailure()
             << "row " << at << " is \"" << row(at) << "\", expected \"" << lines[i] << "\"";
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameSession::shows_main_screen_of(int location) const {
  // Row 15 holding the hint line marks the main screen, and the location's description is then
  // expected from row 17.
  if (row(15) != texts::hint_line) {
    return ::testing::AssertionFailure() << "no main screen; row 15 is \"" << row(15) << "\"";
  }
  return shows_lines(texts::location_descriptions[location], 17)
         << " (the description of location " << location << ")";
}

namespace {
// Compares colours only: every cell must be yellow on blue, without blink.
bool all_yellow_on_blue(const console::TextPage& page) {
  for (const console::Cell& cell : page.cells) {
    if (cell.colour != console::make_colour(14, 1, false)) return false;
  }
  return true;
}
}  // namespace

void play_through_solved_ending(GameSession& game) {
  // Each screen as the player sees it, once the console has had time to render it.
  const auto render = [&game] { game.run().advance(2 * console::housekeeping_period_ms); };
  render();
  EXPECT_TRUE(game.shows_lines(texts::confession));
  ASSERT_EQ(texts::confession.size(), 18u);
  EXPECT_EQ(game.shown_row(1), trimmed(texts::confession[0]));
  EXPECT_EQ(game.row(19), "");
  EXPECT_EQ(game.shown_row(20), "PRESS ANY KEY...");
  // The confession is 18 lines, PRESS ANY KEY... is on row 20, and every cell is yellow on blue;
  // the first key brings the closing announcement, the second adds a press-any-key line on row 25,
  // and only the third ends the run.
  EXPECT_TRUE(all_yellow_on_blue(game.run().shown()));
  game.press_key();
  render();
  EXPECT_TRUE(game.shows_lines(texts::closing_announcement));
  EXPECT_EQ(game.shown_row(1), trimmed(texts::closing_announcement[0]));
  EXPECT_EQ(game.row(4), "");
  EXPECT_TRUE(all_yellow_on_blue(game.run().shown()));
  game.press_key();
  render();
  EXPECT_TRUE(game.shows_lines(texts::closing_announcement));
  EXPECT_EQ(game.shown_row(25), "Press any key to continue");
  EXPECT_TRUE(all_yellow_on_blue(game.run().shown()));
  EXPECT_FALSE(game.run().ended());
  game.press_key();
  EXPECT_TRUE(game.run().ended());
}

}  // namespace game_test
