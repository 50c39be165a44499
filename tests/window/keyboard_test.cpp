#include <gtest/gtest.h>
// After gtest, whose names X's macros would clash with.
#include <X11/X.h>
#include <X11/keysym.h>

#include <string>
#include <vector>

#include "console/core/console.h"
#include "console/core/key_codes.h"
#include "console/window/key_mapping.h"
#include "console/window/keyboard_router.h"

namespace console {
namespace {

using Kind = KeyMeaning::Kind;

XKeyPress key(unsigned long keysym, std::string_view text = "", unsigned state = 0) {
  return {keysym, keysym, text, state};
}

TEST(KeyMapping, KeysMeanWhatTheConsoleQueuesOrDoes) {
  struct Case {
    const char* name;
    XKeyPress press;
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
  for (const Case& c : cases) EXPECT_EQ(interpret_key_press(c.press), c.meaning) << c.name;
}

class NoPlatform final : public Platform {
 public:
  double process_clock_ms() override { return 0; }
  std::int64_t local_time_of_day_ms() override { return 0; }
  void wait(double, WaitReason, KeyQueues&) override {}
  void show_frame(const TextPage&) override {}
  bool ask_continue(const std::string&, const std::string&) override { return true; }
  [[noreturn]] void critical_error(const char*, const char*) noexcept override { std::abort(); }
};

struct RouterFixture : ::testing::Test {
  NoPlatform platform;
  Console con{platform};
  int toggles = 0;
  bool box_open = false;
  std::vector<KeyMeaning> box_keys;
  KeyboardRouter router{con,
                        {[this] { ++toggles; },
                         [this](const KeyMeaning& k) {
                           if (box_open) box_keys.push_back(k);
                           return box_open;
                         }}};

  void tap(unsigned keycode, const XKeyPress& press) {
    router.press(keycode, interpret_key_press(press));
    router.release(keycode);
  }
  std::vector<std::int32_t> codes() {
    std::vector<std::int32_t> all;
    while (std::int32_t c = con.keys().pop_code()) all.push_back(c);
    return all;
  }
  std::vector<std::string> texts() {
    std::vector<std::string> all;
    for (std::string t = con.keys().pop_text(); !t.empty(); t = con.keys().pop_text()) {
      all.push_back(t);
    }
    return all;
  }
};

TEST_F(RouterFixture, AReleaseUndoesItsOwnPressWhateverTheModifiersDoMeanwhile) {
  router.press(38, interpret_key_press(key(XK_a, "a")));
  router.press(50, interpret_key_press(key(XK_Shift_L)));
  router.release(38);  // X would now call the key "A"
  router.release(50);
  EXPECT_EQ(codes(), (std::vector<std::int32_t>{'a', 100304, -'a', -100304}));
  EXPECT_EQ(texts(), (std::vector<std::string>{"a"}));
}

TEST_F(RouterFixture, AltEnterSwitchesTheDisplayAndReachesNeitherQueue) {
  tap(36, key(XK_Return, "\r", Mod1Mask));
  EXPECT_EQ(toggles, 1);
  EXPECT_TRUE(codes().empty());
  EXPECT_TRUE(texts().empty());
}

TEST_F(RouterFixture, PauseHoldsUntilAKeyPressWhichIsConsumed) {
  tap(127, key(XK_Pause));
  EXPECT_TRUE(con.paused());
  tap(50, key(XK_Shift_L));  // a modifier alone does not end it
  EXPECT_TRUE(con.paused());
  tap(38, key(XK_a, "a"));
  EXPECT_FALSE(con.paused());
  tap(56, key(XK_b, "b"));
  EXPECT_EQ(codes(), (std::vector<std::int32_t>{100304, -100304, 'b', -'b'}));
  EXPECT_EQ(texts(), (std::vector<std::string>{"b"}));

  tap(77, key(XK_Num_Lock, "", ControlMask));
  EXPECT_TRUE(con.paused());
}

TEST_F(RouterFixture, StopKeysStopAtOnceEvenInAPause) {
  tap(127, key(XK_Pause));
  tap(78, key(XK_Scroll_Lock, "", ControlMask));
  EXPECT_TRUE(con.stop_requested());
  EXPECT_TRUE(codes().empty());
}

TEST_F(RouterFixture, AnOpenBoxTakesTheKeysInsteadOfTheQueues) {
  box_open = true;
  tap(29, key(XK_y, "y"));
  EXPECT_EQ(box_keys.size(), 1u);
  EXPECT_TRUE(codes().empty());
}

}  // namespace
}  // namespace console
