/*
 * Moves through the five display modes in a fixed cycle and places the frame in the window for
 * each: the whole window, or the largest centred rectangle of the frame's shape. It also maps
 * window pixels back to frame pixels and picks the whole prescale factor for the smoothed modes.
 */
#include "console/window/display_mode.h"

#include <algorithm>

#include "console/render/frame_rasteriser.h"

namespace console {

DisplayMode next_display_mode(DisplayMode mode) {
  switch (mode) {
    case DisplayMode::window:
      return DisplayMode::full_screen_stretched;
    case DisplayMode::full_screen_stretched:
      return DisplayMode::full_screen_stretched_smooth;
    case DisplayMode::full_screen_stretched_smooth:
      return DisplayMode::full_screen_proportional;
    case DisplayMode::full_screen_proportional:
      return DisplayMode::full_screen_proportional_smooth;
    case DisplayMode::full_screen_proportional_smooth:
      return DisplayMode::window;
  }
  // Reached only for a value outside the enumerators, which falls back to the window.
  return DisplayMode::window;
}

bool is_full_screen(DisplayMode mode) {
  return mode != DisplayMode::window;
}

bool is_smooth(DisplayMode mode) {
  return mode == DisplayMode::full_screen_stretched_smooth ||
         mode == DisplayMode::full_screen_proportional_smooth;
}

PixelRect frame_rect(DisplayMode mode, int window_width, int window_height) {
  if (mode != DisplayMode::full_screen_proportional &&
      mode != DisplayMode::full_screen_proportional_smooth) {
    return {0, 0, window_width, window_height};
  }
  // The larger scale that fits both ways, in whole pixels, centred.
  const long by_width = static_cast<long>(window_width) * frame_height;
  const long by_height = static_cast<long>(window_height) * frame_width;
  const int width =
      by_width <= by_height ? window_width : static_cast<int>(by_height / frame_height);
  const int height =
      by_width <= by_height ? static_cast<int>(by_width / frame_width) : window_height;
  return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

bool window_to_frame(const PixelRect& frame, int x, int y, int& frame_x, int& frame_y) {
  if (x < frame.x || y < frame.y || x >= frame.x + frame.width || y >= frame.y + frame.height) {
    return false;
  }
  // Scales the offset inside the rect back to frame pixels. In the rect above, window pixel (960,
  // 540) gives frame pixel (320, 200).
  frame_x = static_cast<int>(static_cast<long>(x - frame.x) * frame_width / frame.width);
  frame_y = static_cast<int>(static_cast<long>(y - frame.y) * frame_height / frame.height);
  return true;
}

int sharp_prescale_factor(const PixelRect& target) {
  // Rounded up, so for 1728x1080 both ways give 3. The result is at least 1, even for a rect
  // smaller than the frame.
  const int across = (target.width + frame_width - 1) / frame_width;
  const int down = (target.height + frame_height - 1) / frame_height;
  return std::max({1, across, down});
}

}  // namespace console
