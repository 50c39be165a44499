// A whole game played headless: every location, item and conversation, then the solved
// ending. The virtual clock moves only while the game waits, so this measures the game's own
// work (and the headless console under it) for one complete play.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/headless/headless_run.h"
#include "game/run_game.h"

namespace {

struct Command {
  std::string_view line;
  bool shows_page;  // a page that waits for a key
};

// From the start at 20 round the whole map (20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1,
// back by 2 and 3 to 22 and 21), then to 12 to present the evidence.
const std::vector<Command> walkthrough = {
    {"EXAMINE JESSE", true},
    {"TALK TO JESSE", true},
    {"CONSOLE HER", true},
    {"KISS HER", true},
    {"LOOK", true},
    {"E", false},
    {"EXAMINE DOC", true},
    {"TALK TO DOC", true},
    {"N", false},
    {"EXAMINE SHERIFF", true},
    {"TALK TO SHERIFF", true},
    {"W", false},
    {"W", false},
    {"W", false},
    {"EXAMINE PASTOR", true},
    {"TALK TO PASTOR", true},
    {"SIGN FROM GOD", true},
    {"W", false},
    {"S", false},
    {"W", false},
    {"EXAMINE EMILY", true},
    {"TALK TO EMILY", true},
    {"WHY DO YOU SAY THAT", true},
    {"WHERE WERE YOU DURING THE MURDER", true},
    {"S", false},
    {"EXAMINE BARTENDER", true},
    {"TALK TO BARTENDER", true},
    {"HOW WAS THE DEPUTY", true},
    {"ANYONE HATE HIM", true},
    {"TAKE WHISKEY", false},
    {"EXAMINE WHISKEY", true},
    {"DRINK WHISKEY", true},
    {"E", false},
    {"S", false},
    {"S", false},
    {"E", false},
    {"S", false},
    {"EXAMINE SLIM", true},
    {"TALK TO SLIM", true},
    {"E", false},
    {"TAKE CHEESE", false},
    {"EXAMINE CHEESE", true},
    {"EAT CHEESE", true},
    {"N", false},
    {"E", false},
    {"S", false},
    {"TAKE SHOVEL", false},
    {"EXAMINE SHOVEL", true},
    {"E", false},
    {"TAKE POSTER", false},
    {"EXAMINE POSTER", true},
    {"EXAMINE JESSE", true},
    {"TALK TO JESSE", true},
    {"INVENTORY", true},
    {"HELP", true},
    {"W", false},
    {"N", false},
    {"N", false},
    {"EXAMINE OUTLAW", true},
    {"TALK TO OUTLAW", true},
    {"EXAMINE DEPUTY", true},
    {"N", false},
    {"N", false},
    {"N", false},
    {"W", false},
    {"W", false},
    {"W", false},
    {"S", false},
    {"W", false},
    {"PRESENT EVIDENCE", true},
};

void BM_FullGameToTheSolvedEnding(benchmark::State& state) {
  for (auto _ : state) {
    console::HeadlessRun run(game::run_game);
    for (int key = 0; key < 3; ++key) run.type(" ");  // the introduction's three screens
    for (const Command& command : walkthrough) {
      run.type(std::string{command.line} + "\n");
      if (command.shows_page) run.type(" ");
    }
    run.type(" ");  // the announcement
    run.type(" ");  // the end message
    if (!run.ended()) {
      state.SkipWithError("the walkthrough did not reach the end of the solved ending");
      break;
    }
  }
}
// The game runs on a thread of its own: count the CPU time of the whole process.
BENCHMARK(BM_FullGameToTheSolvedEnding)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
