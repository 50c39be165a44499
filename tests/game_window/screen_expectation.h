#pragma once
// What a screen of the game should show, cell by cell, in some of its cells; the others are
// left free (the countdown's digits, say). Compared with a picture read back from the window.

#include <array>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/text_page.h"
#include "game/texts.h"
#include "tests/render/cell_decoder.h"

namespace game_window_test {

struct Colours {
  int foreground;
  int background;
};
inline constexpr Colours play_colours{8, 0};     // dark grey on black
inline constexpr Colours ending_colours{14, 1};  // yellow on blue

class ScreenExpectation {
 public:
  explicit ScreenExpectation(Colours colours) : colours_(colours) {}

  // `text` from column 1, the rest of the row blank; replaces what was expected there.
  ScreenExpectation& row(int row, std::string_view text);
  // `lines` on the rows from `first_row`, each as row().
  ScreenExpectation& rows(int first_row, game::texts::Lines lines);
  ScreenExpectation& blank_rows(int first_row, int last_row);
  // `text` in the cells from `column` on; the rest of the row stays as it was expected.
  ScreenExpectation& cells(int row, int column, std::string_view text);
  // `width` cells from `column` whose glyphs match `pattern`, in the screen's colours.
  ScreenExpectation& matching(int row, int column, int width, const std::string& pattern);

  // "" when the picture shows what is expected, otherwise where it first differs.
  std::string first_difference(const console::testing::Picture& picture) const;

 private:
  struct Pattern {
    int row, column, width;
    std::string source;
    std::regex regex;
  };

  Colours colours_;
  std::array<std::optional<console::Cell>, console::screen_rows * console::screen_columns> cells_{};
  std::vector<Pattern> patterns_;
};

}  // namespace game_window_test
