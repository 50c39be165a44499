#include "console/window/fixed_size_hints.h"

#include <dlfcn.h>

#include "console/window/display_unusable.h"

namespace console {
namespace {

int fixed_width = 0;
int fixed_height = 0;

}  // namespace

void add_fixed_size(XSizeHints& hints, int width, int height) {
  hints.flags |= PMinSize | PMaxSize;
  hints.min_width = hints.max_width = width;
  hints.min_height = hints.max_height = height;
}

void fix_size_of_new_windows(int width, int height) {
  fixed_width = width;
  fixed_height = height;
}

}  // namespace console

// freeglut maps its window inside glutCreateWindow and waits there until it is shown, with the
// size hints it sets through this call; a window manager reads the hints when it takes the
// window on, and some never again (they go on offering resize and maximise). This definition,
// which freeglut's call reaches before Xlib's, adds the fixed size to those hints, so that no
// hints without it are ever shown.
extern "C" void XSetWMProperties(Display* display, Window window, XTextProperty* window_name,
                                 XTextProperty* icon_name, char** argv, int argc,
                                 XSizeHints* normal_hints, XWMHints* wm_hints,
                                 XClassHint* class_hints) {
  using Function = decltype(&XSetWMProperties);
  static const auto xlib = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "XSetWMProperties"));
  if (!xlib) console::end_window_cannot_open("no XSetWMProperties in Xlib to forward to");
  XSizeHints hints = normal_hints ? *normal_hints : XSizeHints{};
  if (console::fixed_width > 0) {
    console::add_fixed_size(hints, console::fixed_width, console::fixed_height);
    normal_hints = &hints;
  }
  xlib(display, window, window_name, icon_name, argv, argc, normal_hints, wm_hints, class_hints);
}
