#pragma once
// What a key press means to the console: a key for the queues, or one of the keys the console
// acts on itself (pause, stop, display mode). The window works it out from the X event; the
// headless console is given it by the test.

#include <cstdint>
#include <string>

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

}  // namespace console
