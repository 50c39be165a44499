#pragma once
// What an X key press means to the console: a key for the queues, or one of the keys the window
// acts on itself (pause, stop, display mode).

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

struct KeyMeaning {
  enum class Kind {
    ignored,         // no key of the console (a non-ASCII character, an unknown key)
    queued,          // goes to the key queues as `text` and `code`
    pause,           // Pause, Ctrl+Num Lock
    stop,            // Ctrl+Break, Ctrl+Scroll Lock
    toggle_display,  // Alt+Enter
  };
  Kind kind = Kind::ignored;
  std::string text;  // empty for keys that give a code only
  std::int32_t code = 0;
  bool operator==(const KeyMeaning&) const = default;
};

struct XKeyPress {
  unsigned long base_keysym;  // the key's first keysym, whatever the modifiers
  unsigned long keysym;       // the keysym under the modifiers held (Num Lock included)
  std::string_view text;      // the characters XLookupString gives
  unsigned int state;         // the X modifier mask
};

KeyMeaning interpret_key_press(const XKeyPress& press);

}  // namespace console
