/*
 * Turns one X key press into what the console does with it, checking in a fixed order. Stop, pause
 * and the display toggle come first, then the cursor and function keys, then the silent modifier
 * and lock keys, and last a press whose text is one ASCII byte.
 */
#include "console/window/key_mapping.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <algorithm>
#include <iterator>

#include "console/core/key_codes.h"

namespace console {
namespace {

struct ExtendedKey {
  unsigned long keysym;
  ScanCode scan;
};

// The keypad's keys give these too while Num Lock is off. X calls Shift+Tab ISO_Left_Tab.
// clang-format off
constexpr ExtendedKey extended_keys[] = {
    {XK_F1, ScanCode::f1},          {XK_F2, ScanCode::f2},
    {XK_F3, ScanCode::f3},          {XK_F4, ScanCode::f4},
    {XK_F5, ScanCode::f5},          {XK_F6, ScanCode::f6},
    {XK_F7, ScanCode::f7},          {XK_F8, ScanCode::f8},
    {XK_F9, ScanCode::f9},          {XK_F10, ScanCode::f10},
    {XK_F11, ScanCode::f11},        {XK_F12, ScanCode::f12},
    {XK_Home, ScanCode::home},      {XK_KP_Home, ScanCode::home},
    {XK_Up, ScanCode::up},          {XK_KP_Up, ScanCode::up},
    {XK_Prior, ScanCode::page_up},  {XK_KP_Prior, ScanCode::page_up},
    {XK_Left, ScanCode::left},      {XK_KP_Left, ScanCode::left},
    {XK_Right, ScanCode::right},    {XK_KP_Right, ScanCode::right},
    {XK_End, ScanCode::end},        {XK_KP_End, ScanCode::end},
    {XK_Down, ScanCode::down},      {XK_KP_Down, ScanCode::down},
    {XK_Next, ScanCode::page_down}, {XK_KP_Next, ScanCode::page_down},
    {XK_Insert, ScanCode::insert},  {XK_KP_Insert, ScanCode::insert},
    {XK_Delete, ScanCode::del},     {XK_KP_Delete, ScanCode::del},
    {XK_ISO_Left_Tab, ScanCode::shift_tab},
};
// clang-format on

struct SilentKeysym {
  unsigned long keysym;
  SilentKey key;
};

// Keys that queue a code but no text. ISO_Level3_Shift counts as the right Alt too.
constexpr SilentKeysym silent_keys[] = {
    {XK_Num_Lock, SilentKey::num_lock},
    {XK_Caps_Lock, SilentKey::caps_lock},
    {XK_Scroll_Lock, SilentKey::scroll_lock},
    {XK_Shift_R, SilentKey::right_shift},
    {XK_Shift_L, SilentKey::left_shift},
    {XK_Control_R, SilentKey::right_ctrl},
    {XK_Control_L, SilentKey::left_ctrl},
    {XK_Alt_R, SilentKey::right_alt},
    {XK_ISO_Level3_Shift, SilentKey::right_alt},
    {XK_Alt_L, SilentKey::left_alt},
    {XK_Super_L, SilentKey::left_super},
    {XK_Super_R, SilentKey::right_super},
    {XK_Menu, SilentKey::menu},
    {XK_Print, SilentKey::print_screen},
};

template <typename Table>
auto find_keysym(const Table& table, unsigned long keysym) {
  return std::find_if(std::begin(table), std::end(table),
                      [keysym](const auto& entry) { return entry.keysym == keysym; });
}

}  // namespace

KeyMeaning interpret_key_press(const XKeyPress& press) {
  using Kind = KeyMeaning::Kind;
  const bool ctrl = (press.state & ControlMask) != 0;
  const bool alt = (press.state & Mod1Mask) != 0;
  const unsigned long base = press.base_keysym;

  // Checked before pause, because Ctrl+Pause also has the base keysym Pause.
  if (press.keysym == XK_Break || (base == XK_Pause && ctrl) || (base == XK_Scroll_Lock && ctrl)) {
    return {Kind::stop, "", 0};
  }
  if (base == XK_Pause || (base == XK_Num_Lock && ctrl)) return {Kind::pause, "", 0};
  // Placed before the tables and the text, so Alt+Enter never queues Return.
  if (alt && (base == XK_Return || base == XK_KP_Enter)) return {Kind::toggle_display, "", 0};

  // Matched on the keysym under the modifiers. A keypad key therefore gives its cursor meaning
  // only while Num Lock is off, and otherwise falls through to its text.
  if (auto e = find_keysym(extended_keys, press.keysym); e != std::end(extended_keys)) {
    return {Kind::queued, extended_key_text(e->scan), extended_key_code(e->scan)};
  }
  // Matched on the base keysym, so a modifier key is found whatever other modifiers are held.
  if (auto s = find_keysym(silent_keys, base); s != std::end(silent_keys)) {
    return {Kind::queued, "", silent_key_code(s->key)};
  }
  if (press.text.size() == 1) {
    const auto byte = static_cast<unsigned char>(press.text[0]);
    // Only a single byte from 1 to 127 is queued, and its code is the byte: 'a' gives text "a" and
    // code 97. Empty text, longer text and bytes above 127 are ignored.
    if (byte >= 1 && byte <= 127) return {Kind::queued, std::string(press.text), byte};
  }
  return {Kind::ignored, "", 0};
}

}  // namespace console
