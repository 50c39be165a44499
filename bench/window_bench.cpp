// The software renderer's cost: a page with every cell changed, and an unchanged page.

#include <benchmark/benchmark.h>

#include "console/render/frame_rasteriser.h"

namespace {

using console::FrameRasteriser;
using console::TextPage;

TextPage filled_page(int seed) {
  TextPage page;
  for (int i = 0; i < static_cast<int>(page.cells.size()); ++i) {
    // Every cell differs from the other page's: its glyph and its colours.
    page.cells[i] = {static_cast<std::uint8_t>((i + seed) % 256),
                     console::make_colour((i + seed) % 16, (i / 16 + seed) % 8, false)};
  }
  return page;
}

void BM_RasteriseEveryCellChanged(benchmark::State& state) {
  const TextPage pages[2] = {filled_page(0), filled_page(1)};
  FrameRasteriser rasteriser;
  int which = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rasteriser.render(pages[which], true));
    which ^= 1;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RasteriseEveryCellChanged)->Unit(benchmark::kMicrosecond);

void BM_RasteriseUnchangedPage(benchmark::State& state) {
  const TextPage page = filled_page(0);
  FrameRasteriser rasteriser;
  rasteriser.render(page, true);
  for (auto _ : state) benchmark::DoNotOptimize(rasteriser.render(page, true));
}
BENCHMARK(BM_RasteriseUnchangedPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
