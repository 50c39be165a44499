/*
 * Tests the display-mode rules with no window: the order Alt+Enter steps through, where the
 * 640x400 frame goes in a window or on a screen, how window pixels map back to frame pixels, and
 * the whole factor the frame is scaled up by before smoothing.
 */
#include "console/window/display_mode.h"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

TEST(DisplayMode, AltEnterCyclesThroughTheFiveModes) {
  DisplayMode mode = DisplayMode::window;
  const DisplayMode expected[] = {
      DisplayMode::full_screen_stretched, DisplayMode::full_screen_stretched_smooth,
      DisplayMode::full_screen_proportional, DisplayMode::full_screen_proportional_smooth,
      DisplayMode::window};
  // Five steps from the window visit each full-screen mode once and end back at the window.
  for (DisplayMode next : expected) {
    mode = next_display_mode(mode);
    EXPECT_EQ(mode, next);
  }
  EXPECT_FALSE(is_full_screen(DisplayMode::window));
  EXPECT_TRUE(is_smooth(DisplayMode::full_screen_proportional_smooth));
  EXPECT_FALSE(is_smooth(DisplayMode::full_screen_proportional));
}

TEST(DisplayMode, PlacesTheFrame) {
  struct Case {
    DisplayMode mode;
    int width, height;
    // A rect is left, top, width, height.
    PixelRect rect;
  } cases[] = {
      {DisplayMode::window, 640, 400, {0, 0, 640, 400}},
      {DisplayMode::full_screen_stretched, 1024, 768, {0, 0, 1024, 768}},
      {DisplayMode::full_screen_proportional, 1024, 768, {0, 64, 1024, 640}},  // bars above, below
      {DisplayMode::full_screen_proportional_smooth, 1920, 1000, {160, 0, 1600, 1000}},
  };
  // Proportional modes scale by the smaller ratio and centre the result. For 1024x768 the ratios
  // are 1.6 and 1.92, so the frame is 1024x640 with 64 rows above it. For 1920x1000 the ratios are
  // 3 and 2.5, so the frame is 1600x1000, starting 160 columns in.
  for (const Case& c : cases) EXPECT_EQ(frame_rect(c.mode, c.width, c.height), c.rect);
}

TEST(DisplayMode, MapsWindowPixelsToFramePixels) {
  // Inside the rect, x maps as x * 640 / 1024 and y as (y - 64) * 400 / 640, rounded down, so 1023
  // gives 639 and 703 gives 399. Rows 63 and 704 lie just outside the 640 rows from 64, and there
  // the mapping fails.
  const PixelRect rect{0, 64, 1024, 640};
  int x = 0, y = 0;
  ASSERT_TRUE(window_to_frame(rect, 1023, 64, x, y));
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 0);
  ASSERT_TRUE(window_to_frame(rect, 512, 703, x, y));
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 399);
  EXPECT_FALSE(window_to_frame(rect, 10, 63, x, y));
  EXPECT_FALSE(window_to_frame(rect, 10, 704, x, y));
}

// The factor covers the frame's place both across and down: either may decide, and either may be
// a whole multiple of the frame or not.
TEST(DisplayMode, PrescalesByTheLeastWholeFactorCoveringTheFrame) {
  struct Case {
    DisplayMode mode;
    int width, height;
    int factor;
  } cases[] = {
      // The frame's place as multiples of 640 across and 400 down.
      {DisplayMode::window, 640, 400, 1},                             // 1 x 1
      {DisplayMode::full_screen_stretched_smooth, 1024, 768, 2},      // 1.6 x 1.92
      {DisplayMode::full_screen_stretched_smooth, 1920, 1200, 3},     // 3 x 3
      {DisplayMode::full_screen_stretched_smooth, 1280, 1024, 3},     // 2 x 2.56
      {DisplayMode::full_screen_stretched_smooth, 1000, 900, 3},      // 1.56 x 2.25
      {DisplayMode::full_screen_stretched_smooth, 1366, 768, 3},      // 2.13 x 1.92
      {DisplayMode::full_screen_stretched_smooth, 3440, 1440, 6},     // 5.38 x 3.6
      {DisplayMode::full_screen_stretched_smooth, 1920, 1000, 3},     // 3 x 2.5
      {DisplayMode::full_screen_proportional_smooth, 1366, 768, 2},   // 1228x768: 1.92 x 1.92
      {DisplayMode::full_screen_proportional_smooth, 3440, 1440, 4},  // 2304x1440: 3.6 x 3.6
  };
  // The factor is the larger ratio rounded up. For 3440x1440 the ratios are 5.38 and 3.6, so the
  // factor is 6.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(sharp_prescale_factor(frame_rect(c.mode, c.width, c.height)), c.factor);
  }
}

}  // namespace
}  // namespace console
