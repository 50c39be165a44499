#pragma once
// What one key press puts into the two key queues.
//
// Key text: the character typed, or a zero byte and the PC scan code for an extended key.
// Key code: the character code for character keys (8 Backspace, 13 Enter, 27 Escape, 9 Tab),
// scan code * 256 for extended keys, and codes from 100000 up for keys that give no text.
// A release is the negated code of its press.

#include <cstdint>
#include <string>

namespace console {

enum class ScanCode : std::uint8_t {
  shift_tab = 15,
  f1 = 59,
  f2 = 60,
  f3 = 61,
  f4 = 62,
  f5 = 63,
  f6 = 64,
  f7 = 65,
  f8 = 66,
  f9 = 67,
  f10 = 68,
  home = 71,
  up = 72,
  page_up = 73,
  left = 75,
  right = 77,
  end = 79,
  down = 80,
  page_down = 81,
  insert = 82,
  del = 83,
  f11 = 133,
  f12 = 134,
};

inline constexpr std::int32_t extended_key_code(ScanCode scan) {
  return static_cast<std::int32_t>(scan) * 256;
}
inline std::string extended_key_text(ScanCode scan) {
  return std::string{'\0', static_cast<char>(scan)};
}

// Keys that give a key code but no key text.
enum class SilentKey : std::int32_t {
  num_lock = 100300,
  caps_lock = 100301,
  scroll_lock = 100302,
  right_shift = 100303,
  left_shift = 100304,
  right_ctrl = 100305,
  left_ctrl = 100306,
  right_alt = 100307,
  left_alt = 100308,
  left_super = 100311,
  right_super = 100312,
  menu = 100319,
  print_screen = 100316,
};

inline constexpr std::int32_t silent_key_code(SilentKey key) {
  return static_cast<std::int32_t>(key);
}

}  // namespace console
