#pragma once
// The console's screen model: 80x25 cells of a CP437 character byte and a colour byte.

#include <array>
#include <cstdint>
#include <string>

namespace console {

inline constexpr int screen_columns = 80;
inline constexpr int screen_rows = 25;
inline constexpr int page_count = 8;

// Bit 7 blink, bits 4 to 6 background 0 to 7, bits 0 to 3 foreground 0 to 15.
using colour_byte = std::uint8_t;

inline constexpr colour_byte make_colour(int foreground, int background, bool blink) {
  return static_cast<colour_byte>((blink ? 0x80 : 0) | ((background & 7) << 4) | (foreground & 15));
}
inline constexpr int foreground_of(colour_byte c) {
  return c & 15;
}
inline constexpr int background_of(colour_byte c) {
  return (c >> 4) & 7;
}
inline constexpr bool blinks(colour_byte c) {
  return (c & 0x80) != 0;
}

struct Cell {
  std::uint8_t character = ' ';
  colour_byte colour = make_colour(7, 0, false);
  bool operator==(const Cell&) const = default;
};

struct TextPage {
  std::array<Cell, screen_columns * screen_rows> cells{};

  // Rows and columns count from 1, as the console's operations do.
  Cell& at(int row, int column) { return cells[(row - 1) * screen_columns + (column - 1)]; }
  const Cell& at(int row, int column) const {
    return cells[(row - 1) * screen_columns + (column - 1)];
  }
  // The 80 characters of a row, trailing spaces included.
  std::string row_text(int row) const;
  bool operator==(const TextPage&) const = default;
};

struct Rgb {
  std::uint8_t red, green, blue;
};

// The 16 text-mode colours.
inline constexpr std::array<Rgb, 16> palette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

}  // namespace console
