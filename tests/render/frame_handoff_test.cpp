/*
 * Tests FrameHandoff, where renderers publish whole pages and a window thread takes the changed
 * rows through a callback. The first test races two publishing threads against a taker and checks
 * that the window's copy ends equal to a fresh rasterisation of the last page; the second checks
 * that take reports true only when a publish changed something.
 */
#include "console/render/frame_handoff.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace console {
namespace {

// The window thread's copy of the frame, kept up to date from the changed rows alone.
struct WindowCopy {
  // Starts all zero; only rows handed over by take are ever written.
  std::vector<Pixel> pixels = std::vector<Pixel>(frame_width * frame_height);
  void upload(const Pixel* frame, RowSpan rows) {
    // The span counts pixel rows: first 32, count 48 copies pixel rows 32 to 79.
    std::copy(frame + rows.first * frame_width, frame + (rows.first + rows.count) * frame_width,
              pixels.begin() + rows.first * frame_width);
  }
};

TEST(FrameHandoff, TheWindowEndsWithTheNewestFrameWhileRenderersRace) {
  FrameHandoff handoff;
  WindowCopy copy;
  std::atomic<bool> done{false};
  std::thread window([&] {
    while (!done.load()) {
      handoff.take([&](const Pixel* f, RowSpan rows) { copy.upload(f, rows); });
      handoff.update_blink(true);
    }
  });
  // Two renderers, as the housekeeping and the game thread may both render.
  const auto render = [&](int seed) {
    TextPage page;
    for (int i = 0; i < 300; ++i) {
      page.at(1 + (i * 7 + seed) % screen_rows, 1 + (i * 13) % screen_columns) = {
          static_cast<std::uint8_t>(i), make_colour(i % 16, seed % 8, false)};
      handoff.publish(page, true);
    }
  };
  std::thread first(render, 1), second(render, 2);
  first.join();
  second.join();
  done.store(true);
  window.join();
  // A last take after both renderers are done picks up rows published after the window thread's
  // final take.
  handoff.take([&](const Pixel* f, RowSpan rows) { copy.upload(f, rows); });

  FrameRasteriser reference;
  reference.render(handoff.last_page(), true);
  EXPECT_TRUE(std::equal(copy.pixels.begin(), copy.pixels.end(), reference.pixels()));
  // Two renderers of 300 publishes each make 600, counted even where a page was replaced before
  // any take.
  EXPECT_EQ(handoff.frames_published(), 600u);
}

TEST(FrameHandoff, TakesOnlyWhenSomethingChanged) {
  FrameHandoff handoff;
  int uploads = 0;
  const auto count = [&](const Pixel*, RowSpan) { ++uploads; };
  EXPECT_FALSE(handoff.take(count));
  TextPage page;
  handoff.publish(page, true);
  handoff.publish(page, true);
  // The two publishes before it come out in one call, as uploads ends at 1.
  EXPECT_TRUE(handoff.take(count));
  // The same page again changes no row, so the next take finds nothing.
  handoff.publish(page, true);
  EXPECT_FALSE(handoff.take(count));
  EXPECT_EQ(uploads, 1);
}

}  // namespace
}  // namespace console
