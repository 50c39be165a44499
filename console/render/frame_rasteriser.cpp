/*
 * Rasterises text pages into a persistent RGBA frame, keeping a copy of the last drawn page so
 * only differing cells, or blinking cells after a phase change, are redrawn. Cells are drawn four
 * pixels at a time from a table of glyph-row masks and XOR against the background. render returns
 * the band of pixel rows it touched.
 */
#include "console/render/frame_rasteriser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "console/core/critical_errors.h"
#include "console/render/cp437_font.h"

namespace console {
namespace {

static_assert(std::endian::native == std::endian::little, "Pixel packs RGBA for little-endian");

// Four pixels at a time; the compiler maps this onto the machine's vector registers.
typedef Pixel PixelQuad __attribute__((vector_size(16)));

// For each glyph row byte, the eight pixels' masks: all ones where the foreground shows.
struct RowMask {
  PixelQuad left, right;
};
using RowMasks = std::array<RowMask, 256>;

// Example: glyph byte 0xA0 sets bits 7 and 5, so left lanes 0 and 2 are all ones and every right
// lane is zero.
RowMasks make_row_masks() {
  RowMasks masks{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int x = 0; x < 4; ++x) {
      masks[bits].left[x] = (bits & (0x80 >> x)) ? ~Pixel{0} : Pixel{0};
      masks[bits].right[x] = (bits & (0x08 >> x)) ? ~Pixel{0} : Pixel{0};
    }
  }
  return masks;
}

const RowMasks row_masks = make_row_masks();

std::array<Pixel, 16> make_palette_pixels() {
  std::array<Pixel, 16> pixels{};
  for (int i = 0; i < 16; ++i) pixels[i] = pixel_of(palette[i]);
  return pixels;
}

const std::array<Pixel, 16> palette_pixels = make_palette_pixels();

bool page_has_blink(const TextPage& page) {
  return std::any_of(page.cells.begin(), page.cells.end(),
                     [](const Cell& c) { return blinks(c.colour); });
}

}  // namespace

Pixel pixel_of(Rgb colour) {
  return Pixel{colour.red} | Pixel{colour.green} << 8 | Pixel{colour.blue} << 16 |
         Pixel{0xFF} << 24;
}

bool blink_visible_at(double clock_ms) {
  // The phase is the clock modulo the period; for example 600 ms gives 600 - 534 = 66, which is
  // under 267, so the foreground shows.
  const double phase =
      clock_ms - blink_period_ms * static_cast<long long>(clock_ms / blink_period_ms);
  return phase < blink_period_ms / 2;
}

RowSpan RowSpan::joined(RowSpan other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  const int first_row = std::min(first, other.first);
  const int end_row = std::max(first + count, other.first + other.count);
  return {first_row, end_row - first_row};
}

void draw_cell(Pixel* origin, int stride, Cell cell, bool blink_visible) {
  const Pixel background = palette_pixels[background_of(cell.colour)];
  const bool shows_glyph = blink_visible || !blinks(cell.colour);
  // A hidden glyph makes the difference zero, so every pixel of the cell becomes background.
  const Pixel difference =
      shows_glyph ? background ^ palette_pixels[foreground_of(cell.colour)] : Pixel{0};
  // Adding a scalar to a zero vector broadcasts it to all four lanes.
  const PixelQuad backgrounds = PixelQuad{} + background;
  const PixelQuad differences = PixelQuad{} + difference;
  const auto& glyph = cp437_font[cell.character];
  for (int y = 0; y < cell_height; ++y) {
    const RowMask& mask = row_masks[glyph[y]];
    // background XOR (background XOR foreground) yields the foreground wherever the mask is all
    // ones.
    const PixelQuad left = backgrounds ^ (differences & mask.left);
    const PixelQuad right = backgrounds ^ (differences & mask.right);
    Pixel* row = origin + y * stride;
    std::memcpy(row, &left, sizeof left);
    std::memcpy(row + 4, &right, sizeof right);
  }
}

FrameRasteriser::FrameRasteriser()
    : frame_(allocate_or_fail(Allocation::frame_buffer, [] {
        return std::vector<Pixel>(frame_width * frame_height, pixel_of(palette[0]));
      })) {}

RowSpan FrameRasteriser::render(const TextPage& page, bool blink_visible) {
  // The phase matters only when the last drawn page had blinking cells; otherwise nothing on
  // screen depends on it.
  const bool blink_flipped = drawn_has_blink_ && blink_visible != blink_visible_;
  // Cells are two bytes without padding, so pages compare as memory.
  static_assert(sizeof(TextPage) == 2 * screen_columns * screen_rows);
  // An identical page with no blink change returns an empty span without touching the frame; the
  // first call always draws every cell.
  if (anything_drawn_ && !blink_flipped && std::memcmp(&page, &drawn_, sizeof page) == 0) {
    return {};
  }

  int first_row = screen_rows;
  int last_row = -1;
  for (int r = 0; r < screen_rows; ++r) {
    for (int c = 0; c < screen_columns; ++c) {
      const int i = r * screen_columns + c;
      const Cell cell = page.cells[i];
      const bool redraw_blink = blink_flipped && blinks(cell.colour);
      if (anything_drawn_ && cell == drawn_.cells[i] && !redraw_blink) continue;
      draw_cell(&frame_[r * cell_height * frame_width + c * cell_width], frame_width, cell,
                blink_visible);
      first_row = std::min(first_row, r);
      last_row = r;
    }
  }
  drawn_ = page;
  anything_drawn_ = true;
  blink_visible_ = blink_visible;
  drawn_has_blink_ = page_has_blink(page);
  // Example: changes only in text rows 2 and 4 give the span {32, 48}, so unchanged row 3 is
  // uploaded too.
  if (last_row < 0) return {};
  return {first_row * cell_height, (last_row - first_row + 1) * cell_height};
}

}  // namespace console
