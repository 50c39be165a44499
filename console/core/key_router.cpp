#include "console/core/key_router.h"

namespace console {

void KeyRouter::press(unsigned key, const KeyMeaning& meaning) {
  using Kind = KeyMeaning::Kind;
  HeldKey& held = held_[key % held_.size()];
  // A held key repeats; the keys the console acts on itself act once a press, as the PC's
  // Pause, which does not repeat.
  const bool repeat = held.down;
  held.down = true;
  held.code = 0;
  switch (meaning.kind) {
    case Kind::stop:
      if (!repeat) con_.request_stop();
      return;
    case Kind::toggle_display:
      if (!repeat) actions_.toggle_display();
      return;
    case Kind::pause:
      if (repeat) return;
      if (con_.paused()) {
        con_.end_pause();
      } else {
        con_.request_pause();
      }
      return;
    case Kind::ignored:
    case Kind::queued:
      break;
  }
  if (actions_.box_key(meaning)) return;
  // The next key press ends a pause, whatever the key, and neither queue gets it.
  if (con_.paused()) {
    con_.end_pause();
    return;
  }
  if (meaning.kind == Kind::ignored) return;
  con_.key_input().press(meaning.text, meaning.code);
  held.code = meaning.code;
}

void KeyRouter::release(unsigned key) {
  HeldKey& held = held_[key % held_.size()];
  if (held.code != 0) con_.key_input().release(held.code);
  held = {};
}

void KeyRouter::release_all() {
  for (unsigned key = 0; key < held_.size(); ++key) {
    if (held_[key].down) release(key);
  }
}

}  // namespace console
