/*
 * Builds an expected screen as a grid of optional cells, each set from text in the screen's one
 * pair of colours, plus regex patterns for runs of cells whose glyphs vary, and compares it with a
 * picture read back from the window. row, rows and blank_rows all go through cells, which
 * overwrites slots, so a later call wins over an earlier one for the same cell. first_difference
 * checks the fixed cells first, row by row, then each pattern in the order added, and returns the
 * first mismatch as text, or "" when all agree.
 */
#include "tests/game_window/screen_expectation.h"

namespace game_window_test {

using console::testing::DecodedCell;

namespace {

std::string describe(const DecodedCell& cell) {
  return "glyph " + std::to_string(cell.glyph) + " fg " + std::to_string(cell.foreground) + " bg " +
         std::to_string(cell.background);
}

std::string place(int row, int column) {
  return "row " + std::to_string(row) + " column " + std::to_string(column);
}

}  // namespace

// Padding to the full width makes row() expect spaces after the text; row(3, "") expects every
// cell of row 3 to be a space.
ScreenExpectation& ScreenExpectation::row(int row, std::string_view text) {
  std::string whole(text);
  whole.resize(console::screen_columns, ' ');
  return cells(row, 1, whole);
}

ScreenExpectation& ScreenExpectation::rows(int first_row, game::texts::Lines lines) {
  for (std::string_view line : lines) row(first_row++, line);
  return *this;
}

ScreenExpectation& ScreenExpectation::blank_rows(int first_row, int last_row) {
  for (int r = first_row; r <= last_row; ++r) row(r, "");
  return *this;
}

// Rows and columns count from 1, so the slot is (row - 1) * screen_columns + column - 1; text must
// stay inside the grid, as nothing checks it. Every cell gets the non-blinking colour of colours_.
ScreenExpectation& ScreenExpectation::cells(int row, int column, std::string_view text) {
  const auto colour = console::make_colour(colours_.foreground, colours_.background, false);
  for (char c : text) {
    cells_[(row - 1) * console::screen_columns + (column++ - 1)] =
        console::Cell{static_cast<std::uint8_t>(c), colour};
  }
  return *this;
}

ScreenExpectation& ScreenExpectation::matching(int row, int column, int width,
                                               const std::string& pattern) {
  // The regex is compiled once here rather than at each comparison; the source is kept for the
  // failure message.
  patterns_.push_back({row, column, width, pattern, std::regex(pattern)});
  return *this;
}

std::string ScreenExpectation::first_difference(const console::testing::Picture& picture) const {
  for (int row = 1; row <= console::screen_rows; ++row) {
    for (int column = 1; column <= console::screen_columns; ++column) {
      const auto& want = cells_[(row - 1) * console::screen_columns + (column - 1)];
      // Cells never set are free: any glyph and colours pass there.
      if (!want) continue;
      // The expected cell is drawn and decoded the same way as the picture, so two cells that draw
      // the same pixels compare equal.
      const DecodedCell expected = console::testing::expected_cell(*want);
      const DecodedCell got = console::testing::decode_cell(picture, row, column);
      if (got != expected) {
        return place(row, column) + ": " + describe(got) + ", want " + describe(expected);
      }
    }
  }
  for (const Pattern& pattern : patterns_) {
    std::string text;
    for (int column = pattern.column; column < pattern.column + pattern.width; ++column) {
      const DecodedCell got = console::testing::decode_cell(picture, pattern.row, column);
      // A space decodes with both colours the background's.
      const int foreground = got.glyph == ' ' ? colours_.foreground : got.foreground;
      // A glyph of -1 means the pixels were no glyph in the palette's colours.
      if (got.glyph < 0 || foreground != colours_.foreground ||
          got.background != colours_.background) {
        return place(pattern.row, column) + ": " + describe(got) + " in the pattern " +
               pattern.source;
      }
      text += static_cast<char>(got.glyph);
    }
    // regex_match needs the whole text to match, not just a part of it.
    if (!std::regex_match(text, pattern.regex)) {
      return place(pattern.row, pattern.column) + ": \"" + text + "\" does not match \"" +
             pattern.source + "\"";
    }
  }
  return "";
}

}  // namespace game_window_test
