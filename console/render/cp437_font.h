#pragma once
// The PC's 8x16 text-mode glyphs in CP437 order, compiled into the program.

#include <array>
#include <cstdint>

namespace console {

inline constexpr int glyph_height = 16;

// One byte per glyph row, the leftmost pixel in bit 7.
using Cp437Font = std::array<std::array<std::uint8_t, glyph_height>, 256>;

extern const Cp437Font cp437_font;

}  // namespace console
