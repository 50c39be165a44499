#include "console/core/key_router.h"

namespace console {

void KeyRouter::press(unsigned key, const KeyMeaning& meaning) {
  using Kind = KeyMeaning::Kind;
  const unsigned slot = key % held_codes_.size();
  held_codes_[slot] = 0;
  switch (meaning.kind) {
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
  con_.keys().push_press(meaning.text, meaning.code);
  held_codes_[slot] = meaning.code;
}

void KeyRouter::release(unsigned key) {
  std::int32_t& code = held_codes_[key % held_codes_.size()];
  if (code != 0) con_.keys().push_code(-code);
  code = 0;
}

}  // namespace console
