#pragma once
// Reads a screen picture back into cells: for each 8x16 cell, its glyph and its two colours.

#include <cstdint>
#include <vector>

#include "console/core/text_page.h"

namespace console::testing {

struct DecodedCell {
  int glyph = -1;  // -1: the pixels are no glyph in the text-mode colours
  int foreground = -1;
  int background = -1;
  bool operator==(const DecodedCell&) const = default;
};

// A picture of 640x400 RGB pixels, row by row.
struct Picture {
  std::vector<Rgb> pixels;
  Rgb at(int x, int y) const { return pixels[y * 640 + x]; }
};

// Cell (row, column) from 1, as the console counts. Cells that show the same pixels decode the
// same way: a blank cell as a space with both colours its one colour, and a glyph that is the
// inverse of another as the lower-numbered of the two.
DecodedCell decode_cell(const Picture& picture, int row, int column);

// What a cell of a page decodes to once drawn (blinking glyphs visible).
DecodedCell expected_cell(Cell cell);

}  // namespace console::testing
