// The real game in a real window: typed with X key events (xdotool), read back from the
// window's pixels cell by cell. Each test plays one game on a private Xvfb display of its own
// (with_xvfb.sh).

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "console/core/page_helpers.h"
#include "game/texts.h"
#include "tests/game_window/screen_expectation.h"
#include "tests/window/program_process.h"
#include "tests/window/x_test_display.h"

namespace game_window_test {
namespace {

namespace texts = game::texts;
using console::testing::milliseconds;
using console::testing::ProgramProcess;
using console::testing::XTestDisplay;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// Upper bounds only: every wait ends as soon as the screen it waits for is shown.
constexpr milliseconds patience{10000};
// At the prompt the game takes one key code a frame, 30 a second, and a key gives two (press
// and release); a slower pace keeps the typed line in step with the keys.
constexpr int typing_delay_ms = 80;

constexpr int countdown_row = 2;
constexpr int countdown_column = 32;
constexpr int countdown_width = 11;
// " ###:##.###" of whole minutes and seconds, with the minute just begun at the first prompt.
const std::string countdown_pattern = R"(  [ 12]\d:[ 1-5]\d\.\d{3})";
const std::string first_countdown_pattern = R"(  29:5\d\.\d{3})";

constexpr std::string_view end_message = "Press any key to continue";

using Clock = std::chrono::steady_clock;

// The time left that the countdown shows, in milliseconds; none when the cells show none.
std::optional<long> countdown_ms(const console::testing::Picture& picture) {
  const std::string text = console::testing::picture_row(picture, countdown_row)
                               .substr(countdown_column - 1, countdown_width);
  int minutes = 0, seconds = 0, thousandths = 0;
  if (std::sscanf(text.c_str(), "%d:%d.%d", &minutes, &seconds, &thousandths) != 3) {
    return std::nullopt;
  }
  return (minutes * 60L + seconds) * 1000 + thousandths;
}

struct MainScreen {
  ScreenExpectation screen;
  int prompt_row;
};

// The main screen of `location` waiting at its prompt, nothing typed yet.
MainScreen main_screen(int location, bool item_taken = false) {
  ScreenExpectation screen(play_colours);
  screen.row(1, "")
      .cells(countdown_row, 1, std::string(countdown_column - 1, ' '))
      .matching(countdown_row, countdown_column, countdown_width, countdown_pattern)
      .cells(countdown_row, countdown_column + countdown_width,
             std::string(console::screen_columns - countdown_column - countdown_width + 1, ' '))
      .row(3, "")
      .rows(4, texts::title_box)
      .row(14, "")
      .row(15, texts::hint_line)
      .row(16, "");
  const texts::Lines description = texts::location_descriptions[location];
  screen.rows(17, description);
  int row = 17 + static_cast<int>(description.size());
  if (const std::string_view item = texts::item_lines[location]; !item.empty()) {
    screen.row(row++, "");
    if (!item_taken) screen.row(row++, item);
  }
  screen.row(row, texts::prompt).blank_rows(row + 1, console::screen_rows);
  return {screen, row};
}

ScreenExpectation introduction_page_1() {
  ScreenExpectation page(play_colours);
  page.rows(1, texts::introduction_page_1).blank_rows(20, console::screen_rows);
  return page;
}

struct Move {
  const char* command;
  int to;
};

class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Once the game has ended its window is gone; a read of it then fails rather than ending
    // the test, so the failure can tell what the game said.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // Mesa's software renderer without worker threads of its own: ThreadSanitizer cannot see
    // how that uninstrumented library synchronises them and reports races inside it.
    game_.emplace(std::vector<std::string>{GAME_BINARY},
                  std::vector<std::string>{"LP_NUM_THREADS=0"});
    const auto found = x_.wait_for_window("Untitled", patience);
    ASSERT_TRUE(found) << "no window; the game said: " << game_->error_output();
    window_ = *found;
  }

  // Waits until the window shows `screen`; otherwise the last difference seen.
  AssertionResult shows(const ScreenExpectation& screen) {
    std::string difference = "no 640x400 picture of the window";
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (const auto status = game_->wait_for_exit(milliseconds(0))) {
        return AssertionFailure() << "the game ended with status " << *status
                                  << " before showing the screen; it said: "
                                  << game_->error_output();
      }
      if (const auto picture = x_.capture_frame(window_)) {
        difference = screen.first_difference(*picture);
        if (difference.empty()) return AssertionSuccess();
      }
      std::this_thread::sleep_for(milliseconds(10));
    }
    return AssertionFailure() << difference;
  }

  static AssertionResult press(const std::string& key) {
    if (console::testing::xdotool("key " + key)) return AssertionSuccess();
    return AssertionFailure() << "xdotool key " << key << " failed";
  }

  static AssertionResult type(std::string_view text) {
    const std::string arguments =
        "type --delay " + std::to_string(typing_delay_ms) + " '" + std::string(text) + "'";
    if (console::testing::xdotool(arguments)) return AssertionSuccess();
    return AssertionFailure() << "xdotool " << arguments << " failed";
  }
  // Keys go in order through the game's queue of key codes, so Enter may follow at once.
  static AssertionResult enter(std::string_view command) {
    if (AssertionResult typed = type(command); !typed) return typed;
    return press("Return");
  }

  struct NamedScreen {
    const char* name;
    const ScreenExpectation& screen;
  };
  // Each screen in turn shown, then left by a key.
  AssertionResult leave_each(std::initializer_list<NamedScreen> screens) {
    for (const NamedScreen& each : screens) {
      if (AssertionResult shown = shows(each.screen); !shown) {
        return AssertionFailure() << each.name << ": " << shown.message();
      }
      if (AssertionResult pressed = press("space"); !pressed) return pressed;
    }
    return AssertionSuccess();
  }

  // Page 1, page 2 and the blank screen, each left by a key, up to the first main screen.
  AssertionResult play_introduction(const ScreenExpectation& first_main_screen) {
    ScreenExpectation page_1 = introduction_page_1();
    ScreenExpectation page_2(play_colours);
    page_2.rows(1, texts::introduction_page_2).blank_rows(16, console::screen_rows);
    ScreenExpectation blank(play_colours);
    blank.blank_rows(1, console::screen_rows);
    if (AssertionResult left = leave_each({{"introduction page 1", page_1},
                                           {"introduction page 2", page_2},
                                           {"the blank screen", blank}});
        !left) {
      return left;
    }
    if (AssertionResult shown = shows(first_main_screen); !shown) {
      return AssertionFailure() << "the first main screen: " << shown.message();
    }
    return AssertionSuccess();
  }

  // Each move from the main screen `here`, checked by the main screen of where it leads.
  AssertionResult walk(MainScreen& here, std::span<const Move> moves) {
    for (const Move& move : moves) {
      if (AssertionResult entered = enter(move.command); !entered) return entered;
      here = main_screen(move.to);
      if (AssertionResult shown = shows(here.screen); !shown) {
        return AssertionFailure() << move.command << " to " << move.to << ": " << shown.message();
      }
    }
    return AssertionSuccess();
  }

  // The confession, the announcement and the end message, each left by a key; then the game
  // ends with exit code 0.
  AssertionResult play_solved_ending() {
    ScreenExpectation confession(ending_colours);
    confession.rows(1, texts::confession)
        .row(19, "")
        .row(20, console::press_any_key)
        .blank_rows(21, console::screen_rows);
    ScreenExpectation announcement(ending_colours);
    announcement.rows(1, texts::closing_announcement).blank_rows(4, console::screen_rows);
    ScreenExpectation end = announcement;
    end.row(console::screen_rows, end_message);
    if (AssertionResult left = leave_each({{"the confession", confession},
                                           {"the announcement", announcement},
                                           {"the end message", end}});
        !left) {
      return left;
    }
    const std::optional<int> status = game_->wait_for_exit(patience);
    if (status != 0) {
      return AssertionFailure() << "exit status " << (status ? std::to_string(*status) : "none")
                                << "; the game said: " << game_->error_output();
    }
    return AssertionSuccess();
  }

  // The window's end, by its close button or by another program that destroys it, ends the
  // game with exit code 0 at once.
  AssertionResult ends_at_once_when_the_window_goes(bool destroyed) {
    if (destroyed) {
      x_.destroy(window_);
    } else {
      x_.send_close(window_);
    }
    // The stop takes a few milliseconds; a second leaves room for a loaded machine.
    const std::optional<int> status = game_->wait_for_exit(milliseconds(1000));
    if (status == 0) return AssertionSuccess();
    return AssertionFailure() << "exit status "
                              << (status ? std::to_string(*status) : "none after a second")
                              << "; the game said: " << game_->error_output();
  }

  XTestDisplay x_;
  std::optional<ProgramProcess> game_;
  Window window_ = 0;
};

TEST_F(GameWindow, PresentingTheEvidenceInTheSaloonSolvesTheCase) {
  MainScreen here = main_screen(20);
  ScreenExpectation first = here.screen;
  // The exits of the start, "NORTH, SOUTH, OR EAST", on the compass around its "+".
  first.matching(countdown_row, countdown_column, countdown_width, first_countdown_pattern)
      .row(11, std::string(38, ' ') + "N")
      .cells(12, 37, "  + E")
      .row(13, std::string(38, ' ') + "S");
  ASSERT_TRUE(play_introduction(first));

  ASSERT_TRUE(enter("help"));
  ScreenExpectation help(play_colours);
  help.rows(1, texts::help_page).row(14, "").row(15, console::press_any_key);
  help.blank_rows(16, console::screen_rows);
  ASSERT_TRUE(shows(help));
  ASSERT_TRUE(press("space"));
  ASSERT_TRUE(shows(here.screen)) << "back from the help page";

  const Move to_the_saloons_far_side[] = {{"north", 17}, {"west", 16},  {"west", 15},
                                          {"west", 14},  {"south", 13}, {"west", 12}};
  ASSERT_TRUE(walk(here, to_the_saloons_far_side));
  // The line shows as typed, in capitals, after the prompt.
  ASSERT_TRUE(type("present evidence"));
  ScreenExpectation typed = here.screen;
  typed.row(here.prompt_row, std::string(texts::prompt) + "PRESENT EVIDENCE");
  ASSERT_TRUE(shows(typed));
  ASSERT_TRUE(press("Return"));
  EXPECT_TRUE(play_solved_ending());
}

TEST_F(GameWindow, DiggingWithTheShovelInTheSaloonSolvesTheCase) {
  MainScreen here = main_screen(20);
  ASSERT_TRUE(play_introduction(here.screen));

  const Move to_the_platform[] = {{"south", 21}, {"south", 22}, {"south", 3}, {"south", 2}};
  ASSERT_TRUE(walk(here, to_the_platform));
  ASSERT_TRUE(enter("take shovel"));
  here = main_screen(2, true);
  ASSERT_TRUE(shows(here.screen)) << "the shovel still lies on the platform";

  const Move to_the_saloon[] = {{"north", 3}, {"west", 4},   {"west", 7}, {"west", 8},
                                {"north", 9}, {"north", 10}, {"west", 11}};
  ASSERT_TRUE(walk(here, to_the_saloon));
  ASSERT_TRUE(enter("use shovel"));
  EXPECT_TRUE(play_solved_ending());
}

TEST_F(GameWindow, QuitLeavesTheScreenAndEndsAtTheNextKey) {
  MainScreen here = main_screen(20);
  ASSERT_TRUE(play_introduction(here.screen));

  ASSERT_TRUE(enter("q"));
  // The main screen stays as the prompt left it, the end message below it.
  ScreenExpectation end = here.screen;
  end.row(here.prompt_row, std::string(texts::prompt) + "Q").row(console::screen_rows, end_message);
  ASSERT_TRUE(shows(end));
  ASSERT_TRUE(press("space"));
  EXPECT_EQ(game_->wait_for_exit(patience), 0) << game_->error_output();
}

struct WindowEnd {
  const char* name;
  bool destroyed;  // by another program; otherwise closed by its close button
  bool at_prompt;  // otherwise at the first page
};
// Test listings name the case, not its bytes.
void PrintTo(const WindowEnd& c, std::ostream* out) {
  *out << c.name;
}

class WindowEnds : public GameWindow, public ::testing::WithParamInterface<WindowEnd> {};

TEST_P(WindowEnds, EndTheGameAtOnce) {
  if (GetParam().at_prompt) {
    ASSERT_TRUE(play_introduction(main_screen(20).screen));
  } else {
    ASSERT_TRUE(shows(introduction_page_1()));
  }
  EXPECT_TRUE(ends_at_once_when_the_window_goes(GetParam().destroyed));
}

INSTANTIATE_TEST_SUITE_P(GameWindow, WindowEnds,
                         ::testing::Values(WindowEnd{"CloseButtonAtAPage", false, false},
                                           WindowEnd{"CloseButtonAtThePrompt", false, true},
                                           WindowEnd{"DestroyedAtAPage", true, false},
                                           WindowEnd{"DestroyedAtThePrompt", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window goes on showing the game's frames while keys arrive far faster than the game takes
// them (one code a frame): the countdown moves on throughout and is up to date once they stop.
TEST_F(GameWindow, TheCountdownKeepsMovingUnderAFloodOfKeys) {
  ASSERT_TRUE(play_introduction(main_screen(20).screen));
  constexpr int keys = 4000;
  constexpr double keys_per_ms = 2;  // about as fast as XTest goes
  constexpr double quiet_ms = 300;   // read before the flood, and after it
  // The time left that a frame shows plus the moment it is read is the same for every frame
  // that the window shows as soon as the game draws it; a frame shown late, or left standing,
  // adds its age.
  struct Reading {
    double at_ms;
    double sum_ms;
  };
  std::vector<Reading> readings;
  const auto start = Clock::now();
  const auto elapsed_ms = [&] {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  double flood_end_ms = -1;
  for (int sent = 0; flood_end_ms < 0 || elapsed_ms() < flood_end_ms + quiet_ms;) {
    if (const double now = elapsed_ms(); now >= quiet_ms && sent < keys) {
      const int due = std::min(keys, static_cast<int>((now - quiet_ms) * keys_per_ms) + 1);
      x_.tap_key(XK_a, due - sent);
      sent = due;
      if (sent == keys) flood_end_ms = now;
    }
    const double read_at = elapsed_ms();
    const auto picture = x_.capture_frame(window_);
    ASSERT_TRUE(picture) << "no 640x400 picture of the window";
    if (const auto left = countdown_ms(*picture)) {
      readings.push_back({read_at, read_at + static_cast<double>(*left)});
    }
  }
  ASSERT_FALSE(readings.empty()) << "no countdown shown";
  double fresh_sum_ms = readings.front().sum_ms;
  for (const Reading& r : readings) fresh_sum_ms = std::min(fresh_sum_ms, r.sum_ms);

  // A correct window lags by a game frame and a redraw, some 50 ms; a starved one by as long as
  // the flood has lasted. The bounds leave room for a loaded machine.
  constexpr double most_lag_ms = 400, fresh_lag_ms = 150;
  double worst_lag_ms = 0;
  bool caught_up = false;
  for (const Reading& r : readings) {
    const double lag_ms = r.sum_ms - fresh_sum_ms;
    if (r.at_ms >= quiet_ms && r.at_ms <= flood_end_ms) {
      worst_lag_ms = std::max(worst_lag_ms, lag_ms);
    }
    if (r.at_ms > flood_end_ms && lag_ms <= fresh_lag_ms) caught_up = true;
  }
  EXPECT_LE(worst_lag_ms, most_lag_ms) << "the frame shown during the flood fell behind";
  EXPECT_TRUE(caught_up) << "no frame less than " << fresh_lag_ms << " ms old in the " << quiet_ms
                         << " ms after the flood";
}

}  // namespace
}  // namespace game_window_test
