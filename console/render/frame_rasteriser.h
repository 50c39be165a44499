#pragma once
// Draws a text page into a 640x400 RGBA frame of 8x16 cells, redrawing only the cells that
// changed since the last call.

#include <cstdint>
#include <vector>

#include "console/core/text_page.h"

namespace console {

inline constexpr int cell_width = 8;
inline constexpr int cell_height = 16;
inline constexpr int frame_width = screen_columns * cell_width;
inline constexpr int frame_height = screen_rows * cell_height;

// R, G, B, A bytes in memory order, as OpenGL's GL_RGBA/GL_UNSIGNED_BYTE reads them.
using Pixel = std::uint32_t;

Pixel pixel_of(Rgb colour);

// Blinking cells show their foreground in the first half of each period.
inline constexpr double blink_period_ms = 534;
bool blink_visible_at(double clock_ms);

// A band of pixel rows, [first, first + count).
struct RowSpan {
  int first = 0;
  int count = 0;
  bool empty() const { return count == 0; }
  RowSpan joined(RowSpan other) const;
};

// Draws one cell with its top-left pixel at `origin` in a buffer of `stride` pixels a row.
void draw_cell(Pixel* origin, int stride, Cell cell, bool blink_visible);

class FrameRasteriser {
 public:
  FrameRasteriser();

  // Brings the frame up to `page`; returns the rows that changed, empty when nothing did.
  RowSpan render(const TextPage& page, bool blink_visible);
  const Pixel* pixels() const { return frame_.data(); }

 private:
  std::vector<Pixel> frame_;
  TextPage drawn_;
  bool anything_drawn_ = false;
  bool blink_visible_ = true;
  bool drawn_has_blink_ = false;
};

}  // namespace console
