#pragma once
// The display modes Alt+Enter moves through, and where each puts the frame in the window.

namespace console {

enum class DisplayMode {
  window,
  full_screen_stretched,
  full_screen_stretched_smooth,
  full_screen_proportional,
  full_screen_proportional_smooth,
};

DisplayMode next_display_mode(DisplayMode mode);
bool is_full_screen(DisplayMode mode);
bool is_smooth(DisplayMode mode);

// A rectangle of window pixels, counted from the window's top-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// Where the 640x400 frame goes in a window of the given size.
PixelRect frame_rect(DisplayMode mode, int window_width, int window_height);

// The frame pixel under a window pixel; false outside the frame.
bool window_to_frame(const PixelRect& frame, int x, int y, int& frame_x, int& frame_y);

// How many times the frame is enlarged without smoothing before a smoothed scaling to `target`
// (the least whole factor that covers it), so that the glyphs stay sharp.
int sharp_prescale_factor(const PixelRect& target);

}  // namespace console
