// Measures how long a typed key takes to show in a window's pixels: sends real X key events
// (XTest) and reads the cell where each letter is to appear until it changes.
//
// usage: key_latency WINDOW_ID ROW COLUMN COUNT
// Prints each latency in milliseconds and then the median.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr int cell_width = 8;
constexpr int cell_height = 16;

std::vector<unsigned long> read_cell(Display* display, Window window, int row, int column) {
  XImage* image = XGetImage(display, window, (column - 1) * cell_width, (row - 1) * cell_height,
                            cell_width, cell_height, AllPlanes, ZPixmap);
  std::vector<unsigned long> pixels;
  if (image == nullptr) return pixels;
  for (int y = 0; y < cell_height; ++y) {
    for (int x = 0; x < cell_width; ++x) pixels.push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s WINDOW_ID ROW COLUMN COUNT\n", argv[0]);
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int row = std::atoi(argv[2]);
  const int first_column = std::atoi(argv[3]);
  const int count = std::atoi(argv[4]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  using clock = std::chrono::steady_clock;
  std::vector<double> latencies;
  for (int i = 0; i < count; ++i) {
    const int column = first_column + i;
    const std::vector<unsigned long> before = read_cell(display, window, row, column);
    const KeyCode key = XKeysymToKeycode(display, XK_a + i % 26);
    const auto sent = clock::now();
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    double latency = -1;
    while (clock::now() - sent < std::chrono::seconds(2)) {
      if (read_cell(display, window, row, column) != before) {
        latency = std::chrono::duration<double, std::milli>(clock::now() - sent).count();
        break;
      }
    }
    if (latency < 0) {
      std::fprintf(stderr, "key %d never showed\n", i);
      return 1;
    }
    latencies.push_back(latency);
    std::printf("%.1f\n", latency);
    // Let the key's release pass through the frame loop before the next press.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
  }
  std::vector<double> sorted = latencies;
  std::sort(sorted.begin(), sorted.end());
  std::printf("median %.1f ms over %d keys\n", sorted[sorted.size() / 2], count);
  XCloseDisplay(display);
  return 0;
}
