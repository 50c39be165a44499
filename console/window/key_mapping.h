#pragma once
// What an X key press means to the console.

#include <string_view>

#include "console/core/key_meaning.h"

namespace console {

struct XKeyPress {
  unsigned long base_keysym;  // the key's first keysym, whatever the modifiers
  unsigned long keysym;       // the keysym under the modifiers held (Num Lock included)
  std::string_view text;      // the characters XLookupString gives
  unsigned int state;         // the X modifier mask
};

KeyMeaning interpret_key_press(const XKeyPress& press);

}  // namespace console
