/*
 * Routes each key press by its meaning and remembers, for each physical key, the code it queued,
 * so that the key's release queues the negated code.
 */
#include "console/window/keyboard_router.h"

namespace console {
namespace {

bool is_silent(const KeyMeaning& meaning) {
  return meaning.text.empty();
}

}  // namespace

void KeyboardRouter::press(unsigned keycode, const KeyMeaning& meaning) {
  using Kind = KeyMeaning::Kind;
  // X keycodes run from 8 to 255, so each key has its own slot. Clearing the slot first means a
  // press that queues nothing leaves nothing to release.
  const unsigned slot = keycode % held_codes_.size();
  held_codes_[slot] = 0;
  switch (meaning.kind) {
    case Kind::ignored:
      return;
    case Kind::stop:
      con_.request_stop();
      return;
    case Kind::toggle_display:
      actions_.toggle_display();
      return;
    case Kind::pause:
      if (con_.paused()) {
        con_.end_pause();
      } else {
        con_.request_pause();
      }
      return;
    case Kind::queued:
      break;
  }
  if (actions_.box_key(meaning)) return;
  // Shift, Ctrl, Alt and the locks do not end a pause; the key that does is consumed.
  if (con_.paused() && !is_silent(meaning)) {
    con_.end_pause();
    return;
  }
  con_.keys().push_press(meaning.text, meaning.code);
  held_codes_[slot] = meaning.code;
}

void KeyboardRouter::release(unsigned keycode) {
  std::int32_t& code = held_codes_[keycode % held_codes_.size()];
  // Pushes the negated code once; clearing the slot means a repeated release queues nothing.
  if (code != 0) con_.keys().push_code(-code);
  code = 0;
}

}  // namespace console
