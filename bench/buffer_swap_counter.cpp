// Preloaded into a window program (LD_PRELOAD) to count its buffer swaps: freeglut's every
// glXSwapBuffers call passes through here on its way to the real one. The program reads the
// count through dlsym(RTLD_DEFAULT, "counted_buffer_swaps").

#include <GL/glx.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdint>

namespace {

std::atomic<std::uint64_t> swaps{0};

}  // namespace

extern "C" {

std::uint64_t counted_buffer_swaps() {
  return swaps.load();
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
  using Swap = void (*)(Display*, GLXDrawable);
  static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
  swaps.fetch_add(1);
  real(display, drawable);
}

}  // extern "C"
