#pragma once
// The command handler: the prompt, the typed line, and the chain of tests it runs through.

#include <array>
#include <string_view>

#include "console/core/console.h"
#include "game/state.h"
#include "game/texts.h"
#include "game/world_map.h"

namespace game {

// When a test holds besides its words: the location (0 for any) and one item flag's value.
struct Condition {
  int location = 0;
  float GameState::*flag = nullptr;
  float flag_value = 0;
};

enum class EffectKind { end_game, help, look, inventory, move, take, page, solve };

struct Effect {
  EffectKind kind;
  const texts::Lines* page = nullptr;         // page: its lines
  const std::string_view* message = nullptr;  // take: what is printed
  Direction direction = Direction::north;     // move: the rows tried
};

struct ChainTest {
  int first_line;
  std::array<std::string_view, 4> words;  // the line must equal one of them; "" is no word
  Condition condition;
  Effect effect;
};

// In the order the tests are tried.
extern const std::array<ChainTest, 46> command_chain;

// Upper-cased, then trailing and leading spaces removed; inner spaces stay as typed.
console::text_string normalise_command(console::Console& con, const console::text_string& line);

// Steps 147 to 552, a sub-step: reads one command and carries it out. Does not return when the
// command ends the game.
void handle_command(console::Console& con, GameState& state);

}  // namespace game
