#pragma once
// The console's rules for a pressed key, the same for the window and the headless console: the
// stop keys, Alt+Enter, Pause, an open message box, and the two key queues.

#include <array>
#include <cstdint>
#include <functional>

#include "console/core/console_control.h"
#include "console/core/key_meaning.h"

namespace console {

class KeyRouter {
 public:
  struct Actions {
    std::function<void()> toggle_display;
    // True when an open message box took the key.
    std::function<bool(const KeyMeaning&)> box_key;
  };

  KeyRouter(ConsoleControl& con, Actions actions) : con_(con), actions_(std::move(actions)) {}

  // `key` names the physical key, so that its release undoes what its press queued. A press of
  // a key that is still down is its repeat.
  void press(unsigned key, const KeyMeaning& meaning);
  void release(unsigned key);
  // Every key that is down goes up, as when the keyboard turns to another window.
  void release_all();

 private:
  struct HeldKey {
    bool down = false;
    std::int32_t code = 0;  // what its press queued; 0 when the press went nowhere
  };

  ConsoleControl& con_;
  Actions actions_;
  std::array<HeldKey, 256> held_{};
};

}  // namespace console
