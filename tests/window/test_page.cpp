/*
 * Draws the window test program's page through the console, and builds the same page as cells.
 * Both use place_of to place each glyph, so the drawing and the expectation agree.
 */
#include "tests/window/test_page.h"

namespace console::testing {
namespace {

constexpr int glyph_rows_top = 3;
constexpr int glyphs_per_row = 32;
constexpr const char* greeting = "Hello, window! 0123456789";
constexpr int greeting_row = 12;

struct GlyphPlace {
  int row, column, foreground, background;
};

// Glyphs run 32 to a row from row 3, in every other column from 1. The background steps every 16
// glyphs and cycles through 0 to 7; the foreground is the glyph mod 16. Glyph 65 goes to row 5,
// column 3, foreground 1, background 4. Glyph 17 would be 1 on 1, so its foreground becomes 9.
GlyphPlace place_of(int glyph) {
  const int background = (glyph / 16) % 8;
  int foreground = glyph % 16;
  if (foreground == background) foreground += 8;  // keep the glyph visible
  return {glyph_rows_top + glyph / glyphs_per_row, 1 + (glyph % glyphs_per_row) * 2, foreground,
          background};
}

void draw_test_page(Console& con) {
  con.set_colours(7, 0);
  con.clear_screen();
  for (int glyph = 0; glyph < 256; ++glyph) {
    const GlyphPlace p = place_of(glyph);
    con.move_cursor(p.row, p.column);
    con.set_colours(p.foreground, p.background);
    con.print_text(con.char_text(glyph), false);
  }
  con.set_colours(14, 1);
  con.move_cursor(greeting_row, 1);
  con.print_text(greeting, false);
  con.set_colours(7, 0);
}

}  // namespace

void present_test_page(Console& con) {
  draw_test_page(con);
  con.present_frame();
  con.resume_auto_refresh();
}

TextPage expected_test_page() {
  TextPage page;
  for (int glyph = 0; glyph < 256; ++glyph) {
    const GlyphPlace p = place_of(glyph);
    page.at(p.row, p.column) = {static_cast<std::uint8_t>(glyph),
                                make_colour(p.foreground, p.background, false)};
  }
  const std::string text = greeting;
  for (std::size_t i = 0; i < text.size(); ++i) {
    page.at(greeting_row, 1 + static_cast<int>(i)) = {static_cast<std::uint8_t>(text[i]),
                                                      make_colour(14, 1, false)};
  }
  return page;
}

}  // namespace console::testing
