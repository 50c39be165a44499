#include "console/window/display_mode.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(DisplayMode, AltEnterCyclesThroughTheFiveModes) {
  DisplayMode mode = DisplayMode::window;
  const DisplayMode expected[] = {
      DisplayMode::full_screen_stretched, DisplayMode::full_screen_stretched_smooth,
      DisplayMode::full_screen_proportional, DisplayMode::full_screen_proportional_smooth,
      DisplayMode::window};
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
    PixelRect rect;
  } cases[] = {
      {DisplayMode::window, 640, 400, {0, 0, 640, 400}},
      {DisplayMode::full_screen_stretched, 1024, 768, {0, 0, 1024, 768}},
      {DisplayMode::full_screen_proportional, 1024, 768, {0, 64, 1024, 640}},  // bars above, below
      {DisplayMode::full_screen_proportional_smooth, 1920, 1000, {160, 0, 1600, 1000}},
  };
  for (const Case& c : cases) EXPECT_EQ(frame_rect(c.mode, c.width, c.height), c.rect);
}

TEST(DisplayMode, MapsWindowPixelsToFramePixels) {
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

TEST(DisplayMode, PrescalesByTheLeastWholeFactorCoveringTheScreen) {
  EXPECT_EQ(sharp_prescale_factor({0, 0, 640, 400}), 1);
  EXPECT_EQ(sharp_prescale_factor({0, 0, 1024, 768}), 2);
  EXPECT_EQ(sharp_prescale_factor({0, 0, 1920, 1200}), 3);
}

}  // namespace
}  // namespace console
