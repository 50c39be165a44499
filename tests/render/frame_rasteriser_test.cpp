#include "console/render/frame_rasteriser.h"

#include <gtest/gtest.h>

#include "console/core/critical_errors.h"
#include "console/render/cp437_font.h"
#include "tests/console/recording_platform.h"
#include "tests/render/cell_decoder.h"

namespace console {
namespace {

// No console shows this binary's critical errors (a frame that cannot be allocated): without a
// platform of its own the process would end with exit code 0, as the game does, and pass.
testing::RecordingPlatform critical_error_platform;
const bool critical_errors_fail_the_test =
    (set_critical_error_platform(&critical_error_platform), true);

TextPage page_of(std::uint8_t character, colour_byte colour) {
  TextPage page;
  for (Cell& cell : page.cells) cell = {character, colour};
  return page;
}

Pixel frame_pixel(const FrameRasteriser& r, int x, int y) {
  return r.pixels()[y * frame_width + x];
}

TEST(Cp437Font, HasTheTextModeGlyphsInCp437Order) {
  const Cp437Font::value_type blank{};
  EXPECT_EQ(cp437_font[0], blank);
  EXPECT_EQ(cp437_font[' '], blank);
  EXPECT_EQ(cp437_font[255], blank);  // the non-breaking space
  Cp437Font::value_type full;
  full.fill(0xFF);
  EXPECT_EQ(cp437_font[219], full);  // the full block
  // The lower half block: empty at the top, full at the bottom.
  EXPECT_EQ(cp437_font[220][0], 0);
  EXPECT_EQ(cp437_font[220][15], 0xFF);
  // Double-line box corners: the top left one has no pixel in its top-left corner.
  EXPECT_EQ(cp437_font[201][0] & 0x80, 0);
  EXPECT_NE(cp437_font['A'], blank);
  EXPECT_NE(cp437_font['A'], cp437_font['a']);
}

TEST(FrameRasteriser, DrawsGlyphsInTheirColours) {
  FrameRasteriser rasteriser;
  TextPage page = page_of(' ', make_colour(7, 0, false));
  page.at(2, 3) = {219, make_colour(14, 1, false)};    // full block: all foreground
  page.at(25, 80) = {' ', make_colour(15, 4, false)};  // space: all background
  page.at(1, 1) = {'A', make_colour(10, 5, false)};
  rasteriser.render(page, true);
  EXPECT_EQ(frame_pixel(rasteriser, 2 * 8 + 3, 16 + 7), pixel_of(palette[14]));
  EXPECT_EQ(frame_pixel(rasteriser, 639, 399), pixel_of(palette[4]));
  EXPECT_EQ(frame_pixel(rasteriser, 0, 0), pixel_of(palette[5]));
  EXPECT_EQ(pixel_of({0x11, 0x22, 0x33}), 0xFF332211u);  // R, G, B, A in memory order

  testing::Picture picture;
  for (int i = 0; i < frame_width * frame_height; ++i) {
    const Pixel p = rasteriser.pixels()[i];
    picture.pixels.push_back({std::uint8_t(p), std::uint8_t(p >> 8), std::uint8_t(p >> 16)});
  }
  EXPECT_EQ(testing::decode_cell(picture, 1, 1), (testing::DecodedCell{'A', 10, 5}));
  EXPECT_EQ(testing::decode_cell(picture, 25, 80), (testing::DecodedCell{' ', 4, 4}));
}

TEST(FrameRasteriser, RedrawsOnlyWhatChanged) {
  FrameRasteriser rasteriser;
  const TextPage page = page_of('x', make_colour(7, 0, false));
  EXPECT_EQ(rasteriser.render(page, true).count, frame_height);  // the first frame is whole
  EXPECT_TRUE(rasteriser.render(page, true).empty());
  EXPECT_TRUE(rasteriser.render(page, false).empty());  // no blinking cell: the phase is moot

  TextPage changed = page;
  changed.at(3, 10).character = 'y';
  changed.at(5, 70).colour = make_colour(7, 2, false);
  const RowSpan rows = rasteriser.render(changed, true);
  EXPECT_EQ(rows.first, 2 * cell_height);
  EXPECT_EQ(rows.count, 3 * cell_height);
  EXPECT_EQ(frame_pixel(rasteriser, 69 * 8, 4 * 16), pixel_of(palette[2]));
}

TEST(FrameRasteriser, BlinkingForegroundComesAndGoesWithThePhase) {
  FrameRasteriser rasteriser;
  TextPage page = page_of(219, make_colour(7, 0, false));
  page.at(10, 40).colour = make_colour(12, 1, true);
  rasteriser.render(page, true);
  const int x = 39 * 8, y = 9 * 16;
  EXPECT_EQ(frame_pixel(rasteriser, x, y), pixel_of(palette[12]));

  const RowSpan hidden = rasteriser.render(page, false);
  EXPECT_EQ(hidden.first, y);
  EXPECT_EQ(hidden.count, cell_height);
  EXPECT_EQ(frame_pixel(rasteriser, x, y), pixel_of(palette[1]));
  EXPECT_EQ(frame_pixel(rasteriser, x + 8, y), pixel_of(palette[7]));  // steady cells stay

  // A steady cell drawn in the hidden phase shows its glyph all the same.
  TextPage changed = page;
  changed.at(10, 41).colour = make_colour(14, 1, false);
  EXPECT_EQ(rasteriser.render(changed, false).first, y);
  EXPECT_EQ(frame_pixel(rasteriser, x + 8, y), pixel_of(palette[14]));
  EXPECT_EQ(frame_pixel(rasteriser, x, y), pixel_of(palette[1]))
      << "the blinking cell stays hidden";

  EXPECT_FALSE(rasteriser.render(changed, true).empty());
  EXPECT_EQ(frame_pixel(rasteriser, x, y), pixel_of(palette[12]));
  EXPECT_EQ(frame_pixel(rasteriser, x + 8, y), pixel_of(palette[14]));
}

TEST(FrameRasteriser, AFirstFrameInTheHiddenPhaseHidesOnlyTheBlinkingCells) {
  FrameRasteriser rasteriser;
  TextPage page = page_of(219, make_colour(7, 0, false));
  page.at(10, 40).colour = make_colour(12, 1, true);
  EXPECT_EQ(rasteriser.render(page, false).count, frame_height);
  EXPECT_EQ(frame_pixel(rasteriser, 39 * 8, 9 * 16), pixel_of(palette[1]));
  EXPECT_EQ(frame_pixel(rasteriser, 0, 0), pixel_of(palette[7]));
  EXPECT_EQ(frame_pixel(rasteriser, 40 * 8, 9 * 16), pixel_of(palette[7]));
}

TEST(BlinkPhase, AlternatesEveryHalfPeriod) {
  EXPECT_TRUE(blink_visible_at(0));
  EXPECT_TRUE(blink_visible_at(blink_period_ms / 2 - 1));
  EXPECT_FALSE(blink_visible_at(blink_period_ms / 2));
  EXPECT_TRUE(blink_visible_at(blink_period_ms * 1000 + 1));
}

}  // namespace
}  // namespace console
