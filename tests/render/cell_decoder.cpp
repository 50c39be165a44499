/*
 * Turns the pixels of one 8-pixel-wide, glyph_height-tall cell back into a glyph and two palette
 * colours, both for a window picture and for a cell drawn by the real rasteriser, so a test
 * compares them alike. decode maps each pixel to a palette index, allows at most two distinct
 * indices, then looks up in the font the bitmap that either colour forms.
 */
#include "tests/render/cell_decoder.h"

#include <array>
#include <optional>

#include "console/render/cp437_font.h"
#include "console/render/frame_rasteriser.h"

namespace console::testing {
namespace {

using Bitmap = std::array<std::uint8_t, glyph_height>;

// Matches all three channels exactly against the 16 entries; any blended or scaled colour fails
// the whole cell.
std::optional<int> palette_index(Rgb colour) {
  for (int i = 0; i < 16; ++i) {
    const Rgb p = palette[i];
    if (p.red == colour.red && p.green == colour.green && p.blue == colour.blue) return i;
  }
  return std::nullopt;
}

int glyph_of(const Bitmap& bitmap) {
  for (int g = 0; g < 256; ++g) {
    if (cp437_font[g] == bitmap) return g;
  }
  return -1;
}

template <typename PixelAt>
DecodedCell decode(PixelAt&& pixel_at) {
  std::array<std::array<int, 8>, glyph_height> indices{};
  std::optional<int> first, second;
  for (int y = 0; y < glyph_height; ++y) {
    for (int x = 0; x < 8; ++x) {
      const auto index = palette_index(pixel_at(x, y));
      if (!index) return {};
      if (!first) first = index;
      if (*index != *first && !second) second = index;
      // A third colour ends the decode with the all -1 cell.
      if (*index != *first && *index != *second) return {};
      indices[y][x] = *index;
    }
  }
  // With one colour only the cell reads as a space, that colour on both sides.
  if (!second) return {' ', *first, *first};
  const auto try_foreground = [&](int foreground) {
    Bitmap bitmap{};
    for (int y = 0; y < glyph_height; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (indices[y][x] == foreground) bitmap[y] |= 0x80 >> x;
      }
    }
    return glyph_of(bitmap);
  };
  const int with_first = try_foreground(*first);
  const int with_second = try_foreground(*second);
  if (with_first < 0 && with_second < 0) return {};
  // When both colours form a font glyph, a glyph and its inverse, the lower number wins, so the
  // same pixels decode alike whichever colour came first.
  if (with_second < 0 || (with_first >= 0 && with_first < with_second)) {
    return {with_first, *first, *second};
  }
  return {with_second, *second, *first};
}

}  // namespace

DecodedCell decode_cell(const Picture& picture, int row, int column) {
  // Row 2, column 3 starts at x 16, y 16.
  const int left = (column - 1) * 8, top = (row - 1) * 16;
  return decode([&](int x, int y) { return picture.at(left + x, top + y); });
}

DecodedCell expected_cell(Cell cell) {
  std::array<Pixel, 8 * glyph_height> pixels{};
  draw_cell(pixels.data(), 8, cell, true);
  return decode([&](int x, int y) {
    const Pixel p = pixels[y * 8 + x];
    // A Pixel keeps red in its low byte, then green, then blue.
    return Rgb{static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8),
               static_cast<std::uint8_t>(p >> 16)};
  });
}

}  // namespace console::testing
