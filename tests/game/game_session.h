#pragma once
// A game played headless: the virtual clock, typed keys and the screen to check, with the
// walking and page helpers the game's tests share.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "console/headless/headless_run.h"
#include "game/texts.h"

namespace game_test {

namespace texts = game::texts;

inline constexpr std::int64_t ten_o_clock_ms = 10LL * 3600 * 1000;
// An empty prompt "> " as row() shows it, without its trailing space.
inline constexpr std::string_view empty_prompt = ">";

// The text as row() shows it: trailing spaces removed.
std::string trimmed(std::string_view text);

// The time of day to start a session at for the countdown to start at the clock reading
// `reading_ms` (milliseconds since midnight).
std::int64_t start_time_for_play_at(std::int64_t reading_ms);

class GameSession {
 public:
  explicit GameSession(std::int64_t start_time_of_day_ms = ten_o_clock_ms);

  // The three keys of the introduction; the first main screen then waits at its prompt.
  void finish_introduction();
  // Types the line and Enter at the prompt.
  void enter(std::string_view line);
  // A key for a page that waits.
  void press_key() { run_.type(" "); }
  // Walks by the shortest way; each step's description is checked on the way.
  void walk_to(int location);
  int location() const { return here_; }
  // Records a move the test made itself.
  void moved_to(int location) { here_ = location; }

  std::string row(int row) const { return run_.row(row); }
  // The row as the player sees it: of the frame last shown.
  std::string shown_row(int row) const { return run_.shown_row(row); }
  // Whether rows from `first_row` show exactly `lines`.
  ::testing::AssertionResult shows_lines(texts::Lines lines, int first_row = 1) const;
  // The main screen of `location`: the hint line and its description from row 17.
  ::testing::AssertionResult shows_main_screen_of(int location) const;

  console::HeadlessRun& run() { return run_; }
  double play_started_ms() const { return play_started_ms_; }
  // Lets virtual time pass until `seconds` of play have gone by since the countdown started.
  void advance_to_play_time(double seconds);

 private:
  console::HeadlessRun run_;
  int here_ = 20;
  double play_started_ms_ = 0;
};

// The three screens of the solved ending, each checked and left by one key, and the end of the
// program with exit code 0.
void play_through_solved_ending(GameSession& game);

// A session whose introduction is over, at the first prompt.
class PlayingGame : public ::testing::Test {
 protected:
  void SetUp() override { game.finish_introduction(); }
  GameSession game;
};

}  // namespace game_test
