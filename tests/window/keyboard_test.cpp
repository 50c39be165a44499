/*
 * Checks how one X key press, given as its keysyms, text and modifier state, becomes what the
 * console does: a character or code to queue, a pause, a stop, a display switch, or nothing.
 */
#include <gtest/gtest.h>
// After gtest, whose names X's macros would clash with.
#include <X11/X.h>
#include <X11/keysym.h>

#include <string>

#include "console/window/key_mapping.h"

namespace console {
namespace {

using Kind = KeyMeaning::Kind;

// Gives both keysyms the same value, for keys whose keysym no modifier changes. Cases where Shift
// or Num Lock changes it give all four fields, the second keysym being the one the state selects.
XKeyPress key(unsigned long keysym, std::string_view text = "", unsigned state = 0) {
  return {keysym, keysym, text, state};
}

TEST(KeyMapping, KeysMeanWhatTheConsoleQueuesOrDoes) {
  struct Case {
    const char* name;
    XKeyPress press;
    // An extended key queues a zero byte and then a second byte, and its code is that second byte
    // times 256: Up gives 0 and 72, code 18432. Delete's own text is not used. Modifier keys queue
    // a code but no text.
    KeyMeaning meaning;
  } cases[] = {
      {"letter", key(XK_a, "a"), {Kind::queued, "a", 'a'}},
      {"shifted letter", {XK_a, XK_A, "A", ShiftMask}, {Kind::queued, "A", 'A'}},
      {"Enter", key(XK_Return, "\r"), {Kind::queued, "\r", 13}},
      {"Backspace", key(XK_BackSpace, "\b"), {Kind::queued, "\b", 8}},
      {"Escape", key(XK_Escape, "\x1b"), {Kind::queued, "\x1b", 27}},
      {"Ctrl+C", {XK_c, XK_c, "\x03", ControlMask}, {Kind::queued, "\x03", 3}},
      {"Up", key(XK_Up), {Kind::queued, std::string{'\0', 72}, 72 * 256}},
      {"F1", key(XK_F1), {Kind::queued, std::string{'\0', 59}, 59 * 256}},
      {"F12", key(XK_F12), {Kind::queued, std::string{'\0', char(134)}, 134 * 256}},
      {"Page Down", key(XK_Next), {Kind::queued, std::string{'\0', 81}, 81 * 256}},
      {"Shift+Tab", {XK_Tab, XK_ISO_Left_Tab, "", ShiftMask}, {Kind::queued, {'\0', 15}, 15 * 256}},
      {"Delete, not character 127", key(XK_Delete, "\x7f"), {Kind::queued, {'\0', 83}, 83 * 256}},
      {"keypad Home, Num Lock off", key(XK_KP_Home), {Kind::queued, {'\0', 71}, 71 * 256}},
      {"keypad 7, Num Lock on", {XK_KP_Home, XK_KP_7, "7", Mod2Mask}, {Kind::queued, "7", '7'}},
      {"Left Shift", key(XK_Shift_L), {Kind::queued, "", 100304}},
      {"Right Ctrl", key(XK_Control_R), {Kind::queued, "", 100305}},
      {"Left Alt", key(XK_Alt_L), {Kind::queued, "", 100308}},
      {"Caps Lock", key(XK_Caps_Lock), {Kind::queued, "", 100301}},
      {"Scroll Lock", key(XK_Scroll_Lock), {Kind::queued, "", 100302}},
      {"Num Lock", key(XK_Num_Lock), {Kind::queued, "", 100300}},
      {"Pause", key(XK_Pause), {Kind::pause, "", 0}},
      {"Ctrl+Num Lock", key(XK_Num_Lock, "", ControlMask), {Kind::pause, "", 0}},
      {"Ctrl+Pause", key(XK_Pause, "", ControlMask), {Kind::stop, "", 0}},
      {"Break", {XK_Pause, XK_Break, "", ControlMask}, {Kind::stop, "", 0}},
      {"Ctrl+Scroll Lock", key(XK_Scroll_Lock, "", ControlMask), {Kind::stop, "", 0}},
      {"Alt+Enter", key(XK_Return, "\r", Mod1Mask), {Kind::toggle_display, "", 0}},
      {"a non-ASCII character", key(XK_eacute, "\xe9"), {Kind::ignored, "", 0}},
  };
  // The whole meaning is compared (kind, text and code), and the case's name labels any failure.
  for (const Case& c : cases) EXPECT_EQ(interpret_key_press(c.press), c.meaning) << c.name;
}

}  // namespace
}  // namespace console
