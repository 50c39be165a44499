#include "console/window/new_window_hook.h"

#include <dlfcn.h>

#include "console/window/display_unusable.h"

namespace console {
namespace {

NewWindowHook hook;

}  // namespace

void add_fixed_size(XSizeHints& hints, int width, int height) {
  hints.flags |= PMinSize | PMaxSize;
  hints.min_width = hints.max_width = width;
  hints.min_height = hints.max_height = height;
}

void hook_new_windows(NewWindowHook new_hook) {
  hook = std::move(new_hook);
}

}  // namespace console

// freeglut sets a new window's properties through this call just after creating it, then maps
// it and waits inside glutCreateWindow until it is shown. A window manager reads the size hints
// when it takes the window on, and some never again (they go on offering resize and maximise):
// this definition, which freeglut's call reaches before Xlib's, adds the fixed size to them, so
// that no hints without it are ever shown. The same call is the console's first sight of the
// window's id.
extern "C" void XSetWMProperties(Display* display, Window window, XTextProperty* window_name,
                                 XTextProperty* icon_name, char** argv, int argc,
                                 XSizeHints* normal_hints, XWMHints* wm_hints,
                                 XClassHint* class_hints) {
  using Function = decltype(&XSetWMProperties);
  static const auto xlib = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "XSetWMProperties"));
  if (!xlib) console::end_window_cannot_open("no XSetWMProperties in Xlib to forward to");
  if (const auto made = std::move(console::hook.made)) {
    console::hook.made = nullptr;
    made(display, window);
  }
  XSizeHints hints = normal_hints ? *normal_hints : XSizeHints{};
  if (console::hook.width > 0) {
    console::add_fixed_size(hints, console::hook.width, console::hook.height);
    normal_hints = &hints;
  }
  xlib(display, window, window_name, icon_name, argv, argc, normal_hints, wm_hints, class_hints);
}
