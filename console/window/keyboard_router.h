#pragma once
// Sends the window's key presses and releases where they belong: the console's stop and pause,
// the display mode, an open message box, or the two key queues.

#include <array>
#include <cstdint>
#include <functional>

#include "console/core/console.h"
#include "console/window/key_mapping.h"

namespace console {

class KeyboardRouter {
 public:
  struct Actions {
    std::function<void()> toggle_display;
    // True when an open message box took the key.
    std::function<bool(const KeyMeaning&)> box_key;
  };

  KeyboardRouter(Console& con, Actions actions) : con_(con), actions_(std::move(actions)) {}

  // `keycode` names the physical key, so that its release undoes what its press queued.
  void press(unsigned keycode, const KeyMeaning& meaning);
  void release(unsigned keycode);

 private:
  Console& con_;
  Actions actions_;
  // The code each held key queued; 0 when its press went nowhere.
  std::array<std::int32_t, 256> held_codes_{};
};

}  // namespace console
