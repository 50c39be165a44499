// A program on the console in a real window, driven with real X key events (xdotool) and read
// back from the window's pixels. Run under with_xvfb.sh.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "console/render/frame_rasteriser.h"
#include "tests/window/private_display.h"
#include "tests/window/program_process.h"
#include "tests/window/test_page.h"
#include "tests/window/x_test_display.h"

namespace console::testing {
namespace {

// Upper bounds only: every wait ends as soon as its condition holds.
constexpr milliseconds patience{10000};

bool starts_with(const std::string& line, const std::string& prefix) {
  return line.rfind(prefix, 0) == 0;
}

// Waits until some row of the window contains `text`; that row, or 0.
int wait_for_text_in(XTestDisplay& x, Window window, const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (const auto picture = x.capture_frame(window)) {
      for (int row = 1; row <= screen_rows; ++row) {
        if (picture_row(*picture, row).find(text) != std::string::npos) return row;
      }
    }
    std::this_thread::sleep_for(milliseconds(10));
  }
  return 0;
}

// Waits until the window has this size.
bool wait_for_size_in(XTestDisplay& x, Window window, int width, int height) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    const WindowGeometry g = x.geometry(window);
    if (g.width == width && g.height == height) return true;
    std::this_thread::sleep_for(milliseconds(5));
  }
  return false;
}

class WindowProgram : public ::testing::Test {
 protected:
  // `ready_text`: a text the program's first screen shows.
  void start(const std::string& scenario, const std::string& ready_text = "Hello, window!") {
    program_.emplace(std::vector<std::string>{WINDOW_TEST_PROGRAM, scenario});
    const auto found = x_.wait_for_window("Untitled", patience);
    ASSERT_TRUE(found) << "no window";
    window_ = *found;
    ASSERT_TRUE(program_->wait_for_line([](auto& l) { return l == "shown"; }, patience));
    // Drawn pixels mean the window thread runs its event loop, past the point where it starts
    // watching the keyboard: keys sent from now on are seen.
    ASSERT_GT(wait_for_text(ready_text), 0) << "nothing drawn";
    // Right Shift gives a code only, so it reaches no text queue.
    if (scenario == "echo" || scenario == "present") {
      ASSERT_TRUE(keyboard_answers("Shift_R", "code -100303"));
    }
    if (scenario == "wait") {
      ASSERT_TRUE(keyboard_answers("a", "key"));
    }
  }

  // Taps `key` until the program reports `answer`: from then on it sees every key.
  bool keyboard_answers(const std::string& key, const std::string& answer) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (!xdotool("key " + key)) return false;
      if (program_->wait_for_line([&](auto& l) { return l == answer; }, milliseconds(300),
                                  program_->lines().size())) {
        keys_from_ = program_->lines().size();
        return true;
      }
    }
    return false;
  }

  void TearDown() override {
    // A sanitizer build reports a data race or a memory fault of the program here.
    if (program_) {
      EXPECT_EQ(program_->error_output().find("Sanitizer"), std::string::npos);
    }
    if (HasFailure() && program_) {
      program_->wait_for_exit(milliseconds(0));
      std::printf("The program's standard error:\n%s\n", program_->error_output().c_str());
    }
  }

  // Waits until the window shows `page` in every cell; the first cell that differs otherwise.
  std::string wait_for_page(const TextPage& page) {
    std::string difference = "no picture";
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (const auto picture = x_.capture_frame(window_)) {
        difference.clear();
        for (int row = 1; row <= screen_rows && difference.empty(); ++row) {
          for (int column = 1; column <= screen_columns && difference.empty(); ++column) {
            const DecodedCell want = expected_cell(page.at(row, column));
            const DecodedCell got = decode_cell(*picture, row, column);
            if (got != want) {
              difference = "row " + std::to_string(row) + " column " + std::to_string(column) +
                           ": glyph " + std::to_string(got.glyph) + " fg " +
                           std::to_string(got.foreground) + " bg " +
                           std::to_string(got.background) + ", want glyph " +
                           std::to_string(want.glyph) + " fg " + std::to_string(want.foreground) +
                           " bg " + std::to_string(want.background);
            }
          }
        }
        if (difference.empty()) return "";
      }
      std::this_thread::sleep_for(milliseconds(10));
    }
    return difference;
  }

  bool wait_for_size(int width, int height) { return wait_for_size_in(x_, window_, width, height); }

  int wait_for_text(const std::string& text) { return wait_for_text_in(x_, window_, text); }

  std::vector<std::string> reported(const std::string& prefix) const {
    std::vector<std::string> found;
    const auto& lines = program_->lines();
    for (std::size_t i = keys_from_; i < lines.size(); ++i) {
      if (starts_with(lines[i], prefix)) found.push_back(lines[i]);
    }
    return found;
  }

  // Waits for the next tick after line `from`; its clock reading, or -1.
  long next_tick(std::size_t& from, milliseconds timeout = patience) {
    const auto index =
        program_->wait_for_line([](auto& l) { return starts_with(l, "tick "); }, timeout, from);
    if (!index) return -1;
    from = *index + 1;
    return std::stol(program_->lines()[*index].substr(5));
  }

  XTestDisplay x_;
  std::optional<ProgramProcess> program_;
  std::size_t keys_from_ = 0;  // the lines after the keyboard handshake
  Window window_ = 0;
};

TEST_F(WindowProgram, ShowsEveryGlyphInItsColoursCellByCell) {
  start("echo");
  EXPECT_EQ(wait_for_page(expected_test_page()), "");
  EXPECT_EQ(x_.geometry(window_).width, 640);
  EXPECT_EQ(x_.geometry(window_).height, 400);
}

TEST_F(WindowProgram, KeepsItsSizeWhenTheFrameIsResized) {
  start("echo");
  ASSERT_EQ(wait_for_page(expected_test_page()), "");
  // Both sizes keep the window on the screen, where its pixels can be read back.
  for (const WindowGeometry asked : {WindowGeometry{720, 480}, WindowGeometry{320, 200}}) {
    x_.resize(window_, asked);
    ASSERT_TRUE(wait_for_size(640, 400)) << "asked for " << asked.width << "x" << asked.height;
    EXPECT_EQ(wait_for_page(expected_test_page()), "");
  }
}

TEST_F(WindowProgram, ExtendedKeysAndModifiersReachTheQueuesAsWritten) {
  start("echo");
  // In groups, each read before the next: the text queue holds 15 keys.
  const std::pair<const char*, const char*> groups[] = {
      {"Up F1 F12 Delete Home End Prior Next Insert Left KP_End", "code -20224"},
      {"a shift+a ctrl+a BackSpace Return Escape Caps_Lock Caps_Lock", "code -100301"},
      {"alt+Scroll_Lock shift+Tab z", "code -122"}};
  for (const auto& [keys, last] : groups) {
    const std::size_t from = program_->lines().size();
    ASSERT_TRUE(xdotool(std::string("key ") + keys));
    ASSERT_TRUE(program_->wait_for_line([&](auto& l) { return l == last; }, patience, from));
  }
  const std::vector<std::string> texts = {"text 00 48", "text 00 3B", "text 00 86", "text 00 53",
                                          "text 00 47", "text 00 4F", "text 00 49", "text 00 51",
                                          "text 00 52", "text 00 4B", "text 00 4F", "text 61",
                                          "text 41",    "text 01",    "text 08",    "text 0D",
                                          "text 1B",    "text 00 0F", "text 7A"};
  EXPECT_EQ(reported("text "), texts);

  const std::vector<int> codes = {
      18432,   -18432,  15104,  -15104, 34304,   -34304, 21248,   -21248, 18176,   -18176, 20224,
      -20224,  18688,   -18688, 20736,  -20736,  20992,  -20992,  19200,  -19200,  20224,  -20224,
      97,      -97,     100304, 65,     -100304, -65,    100306,  1,      -100306, -1,     8,
      -8,      13,      -13,    27,     -27,     100301, -100301, 100301, -100301, 100308, 100302,
      -100308, -100302, 100304, 3840,   -100304, -3840,  122,     -122};
  std::vector<int> got;
  for (const std::string& line : reported("code ")) got.push_back(std::stoi(line.substr(5)));
  EXPECT_EQ(got, codes);
}

struct PauseCase {
  const char* name;
  const char* keys;
};
// Test listings name the case, not its bytes.
void PrintTo(const PauseCase& c, std::ostream* out) {
  *out << c.name;
}

class PauseKeys : public WindowProgram, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseKeys, HoldTheProgramUntilAnyKeyWhichIsConsumedWhileTheClockRuns) {
  start("echo");
  std::size_t from = 0;
  ASSERT_GE(next_tick(from), 0);
  ASSERT_TRUE(xdotool(std::string("key ") + GetParam().keys));
  // Held: no tick for a good while (the program ticks 50 times a second when it runs).
  long before = -1;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    const long tick = next_tick(from, milliseconds(500));
    if (tick < 0) break;
    before = tick;
  }
  ASSERT_GE(before, 0);
  ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "never held";
  // Any key ends the pause, Shift alone too.
  ASSERT_TRUE(xdotool("key Shift_L y"));
  ASSERT_TRUE(program_->wait_for_line([](auto& l) { return l == "text 79"; }, patience, from));
  const long after = next_tick(from);
  EXPECT_GE(after - before, 300) << "the clock runs on during the pause";
  EXPECT_TRUE(reported("code 100304").empty()) << "the key that ends the pause is consumed";
  EXPECT_TRUE(reported("code -100304").empty()) << "and so is its release";
}

INSTANTIATE_TEST_SUITE_P(Window, PauseKeys,
                         ::testing::Values(PauseCase{"Pause", "Pause"},
                                           PauseCase{"CtrlNumLock", "ctrl+Num_Lock"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The X server repeats a held key after 660 ms, 25 times a second.
TEST_F(WindowProgram, HeldPauseHoldsTheProgramFromItsPressUntilTheKeyAfterItsRelease) {
  start("echo");
  // From the last tick read before the keys, which may be the last before the pause.
  std::size_t from = program_->lines().size();
  while (from > 0 && !starts_with(program_->lines()[from - 1], "tick ")) --from;
  ASSERT_GT(from, 0u) << "no tick yet";
  --from;  // the tick's own line
  ASSERT_TRUE(xdotool("keydown Pause sleep 2 keyup Pause sleep 0.5 key y z"));
  const auto z = program_->wait_for_line([](auto& l) { return l == "text 7A"; }, patience, from);
  ASSERT_TRUE(z);
  // The pause shows as the longest gap between two ticks up to the first tick after the z: the
  // whole hold and the half second after it, 2.5 s. A repeat that ends the pause leaves gaps no
  // longer than the repeat delay or the half second; the bound between leaves room for a loaded
  // machine.
  std::vector<long> ticks;
  for (std::size_t i = from; i < *z; ++i) {
    const std::string& line = program_->lines()[i];
    if (starts_with(line, "tick ")) ticks.push_back(std::stol(line.substr(5)));
  }
  std::size_t after_z = *z + 1;
  ticks.push_back(next_tick(after_z));
  long longest_gap = 0;
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    longest_gap = std::max(longest_gap, ticks[i] - ticks[i - 1]);
  }
  EXPECT_GE(longest_gap, 2000) << "the program ran on while Pause was held, or once let go";
  EXPECT_TRUE(reported("text 79").empty()) << "the key that ends the pause is consumed";
}

TEST_F(WindowProgram, HeldAltEnterSwitchesToTheNextDisplayModeOnly) {
  start("echo");
  ASSERT_TRUE(xdotool("keydown alt+Return"));
  ASSERT_TRUE(wait_for_size(1024, 768)) << "not full screen";
  bool left_full_screen = false;
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
       std::chrono::steady_clock::now() < until;) {
    left_full_screen |= x_.geometry(window_).width != 1024;
    std::this_thread::sleep_for(milliseconds(5));
  }
  ASSERT_TRUE(xdotool("keyup alt+Return"));
  EXPECT_FALSE(left_full_screen) << "the repeats went on through the modes";
  // One mode on: four more presses lead back to the window.
  ASSERT_TRUE(xdotool("key alt+Return alt+Return alt+Return alt+Return"));
  EXPECT_TRUE(wait_for_size(640, 400));
  EXPECT_EQ(wait_for_page(expected_test_page()), "");
}

struct FocusCase {
  const char* name;
  std::vector<KeySym> held;  // pressed in the window, let go in another one
  const char* again;         // keys pressed once the focus is back, before a z
  std::vector<int> codes;    // every code the program reads, the z's last
};
// Test listings name the case, not its bytes.
void PrintTo(const FocusCase& c, std::ostream* out) {
  *out << c.name;
}

class KeysHeldAsTheFocusGoes : public WindowProgram,
                               public ::testing::WithParamInterface<FocusCase> {};

// The window never sees the release of a key let go while another window has the focus.
TEST_P(KeysHeldAsTheFocusGoes, GoUpWithItAndActAtTheirNextPress) {
  start("echo");
  const Window other = x_.open_other_window();
  x_.hold_keys(GetParam().held);
  ASSERT_TRUE(x_.focus(other));
  x_.release_keys(GetParam().held);
  ASSERT_TRUE(x_.focus(window_));
  ASSERT_TRUE(xdotool(std::string("key ") + GetParam().again + " z"));
  EXPECT_TRUE(
      program_->wait_for_line([](auto& l) { return l == "code -122"; }, patience, keys_from_))
      << "the z never reached the queue: the program is held";
  std::vector<int> got;
  for (const std::string& line : reported("code ")) got.push_back(std::stoi(line.substr(5)));
  EXPECT_EQ(got, GetParam().codes);
  EXPECT_TRUE(wait_for_size(640, 400)) << "not back in the window";
}

// Alt+Enter, held, goes full screen; four presses more lead back to the window. A held Pause
// holds the program, and the next press of Pause lets it go on.
INSTANTIATE_TEST_SUITE_P(Window, KeysHeldAsTheFocusGoes,
                         ::testing::Values(FocusCase{"Letter", {XK_a}, "", {97, -97, 122, -122}},
                                           FocusCase{"Pause", {XK_Pause}, "Pause", {122, -122}},
                                           FocusCase{
                                               "AltEnter",
                                               {XK_Alt_L, XK_Return},
                                               "alt+Return alt+Return alt+Return alt+Return",
                                               {100308, -100308, 100308, -100308, 100308, -100308,
                                                100308, -100308, 100308, -100308, 122, -122}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowProgram, AltEnterGoesThroughTheFullScreenModesAndBack) {
  start("echo");
  ASSERT_EQ(wait_for_page(expected_test_page()), "");
  FrameRasteriser expected;
  expected.render(expected_test_page(), true);
  const auto frame_pixel = [&](int x, int y) {
    const Pixel p = expected.pixels()[y * frame_width + x];
    return Rgb{std::uint8_t(p), std::uint8_t(p >> 8), std::uint8_t(p >> 16)};
  };
  const auto same = [](Rgb a, Rgb b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
  };
  // The share of window pixels that show the frame pixel under them, nearest-neighbour, in
  // the rectangle where the frame should be, and whether any pixel is a blend of colours.
  struct Look {
    double matching = 0;
    bool blended = false;
  };
  const auto look = [&](int top, int height) {
    WindowGeometry size;
    const std::vector<Rgb> pixels = x_.capture(window_, size);
    Look result;
    int total = 0, matching = 0;
    for (int y = top; y < top + height; y += 3) {
      for (int x = 0; x < size.width; x += 3) {
        const Rgb got = pixels[y * size.width + x];
        const Rgb want = frame_pixel((2 * x + 1) * frame_width / (2 * size.width),
                                     (2 * (y - top) + 1) * frame_height / (2 * height));
        ++total;
        matching += same(got, want);
        result.blended |=
            std::none_of(palette.begin(), palette.end(), [&](Rgb p) { return same(p, got); });
      }
    }
    result.matching = static_cast<double>(matching) / total;
    return result;
  };
  const auto wait_for_look = [&](int top, int height, bool smooth) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    Look last;
    while (std::chrono::steady_clock::now() < deadline) {
      last = look(top, height);
      if (last.blended == smooth && last.matching > (smooth ? 0.5 : 0.97)) return true;
      std::this_thread::sleep_for(milliseconds(10));
    }
    ADD_FAILURE() << "matching " << last.matching << " blended " << last.blended;
    return false;
  };

  ASSERT_TRUE(xdotool("key alt+Return"));
  ASSERT_TRUE(wait_for_size(1024, 768)) << "not full screen";
  EXPECT_TRUE(wait_for_look(0, 768, false)) << "stretched";
  ASSERT_TRUE(xdotool("key alt+Return"));
  EXPECT_TRUE(wait_for_look(0, 768, true)) << "stretched, smoothed";
  ASSERT_TRUE(xdotool("key alt+Return"));
  EXPECT_TRUE(wait_for_look(64, 640, false)) << "proportional";  // 1024x640, centred
  ASSERT_TRUE(xdotool("key alt+Return"));
  EXPECT_TRUE(wait_for_look(64, 640, true)) << "proportional, smoothed";
  ASSERT_TRUE(xdotool("key alt+Return"));
  ASSERT_TRUE(wait_for_size(640, 400)) << "not back to the window";
  EXPECT_EQ(wait_for_page(expected_test_page()), "");

  ASSERT_TRUE(xdotool("key z"));
  ASSERT_TRUE(program_->wait_for_line([](auto& l) { return l == "text 7A"; }, patience));
  EXPECT_EQ(reported("text "), std::vector<std::string>{"text 7A"}) << "Enter reached a queue";
  EXPECT_TRUE(reported("code 13").empty());
}

struct StopCase {
  const char* name;
  const char* scenario;  // where the program spends its time
  const char* before;    // keys that put the program somewhere first
  const char* stop;      // keys, "close" for the close button, "destroy" for another program
};
// Test listings name the case, not its bytes.
void PrintTo(const StopCase& c, std::ostream* out) {
  *out << c.name;
}

class StopWays : public WindowProgram, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopWays, EndTheProcessAtOnceWithExitCodeZero) {
  start(GetParam().scenario);
  if (*GetParam().before) {
    ASSERT_TRUE(xdotool(std::string("key ") + GetParam().before));
  }
  if (std::string(GetParam().stop) == "close") {
    x_.send_close(window_);
  } else if (std::string(GetParam().stop) == "destroy") {
    x_.destroy(window_);
  } else {
    ASSERT_TRUE(xdotool(std::string("key ") + GetParam().stop));
  }
  EXPECT_EQ(program_->wait_for_exit(patience), 0);
  EXPECT_EQ(program_->error_output(), "") << "a critical error ends with exit code 0 too";
}

INSTANTIATE_TEST_SUITE_P(
    Window, StopWays,
    ::testing::Values(StopCase{"CloseButton", "echo", "", "close"},
                      StopCase{"CtrlBreak", "echo", "", "ctrl+Pause"},
                      StopCase{"CtrlScrollLock", "echo", "", "ctrl+Scroll_Lock"},
                      StopCase{"CtrlBreakInAPause", "echo", "Pause", "ctrl+Pause"},
                      StopCase{"CloseButtonInAPause", "echo", "Pause", "close"},
                      StopCase{"CtrlBreakInAKeyWait", "wait", "", "ctrl+Pause"},
                      StopCase{"CloseButtonInAKeyWait", "wait", "", "close"},
                      StopCase{"CtrlScrollLockInPresentFrame", "present", "", "ctrl+Scroll_Lock"},
                      StopCase{"CloseButtonInPresentFrame", "present", "", "close"},
                      StopCase{"DestroyedWindow", "echo", "", "destroy"},
                      StopCase{"DestroyedWindowInAPause", "echo", "Pause", "destroy"},
                      StopCase{"DestroyedWindowInAKeyWait", "wait", "", "destroy"},
                      StopCase{"DestroyedWindowInPresentFrame", "present", "", "destroy"}),
    [](const auto& info) { return std::string(info.param.name); });

class LateCriticalError : public WindowProgram,
                          public ::testing::WithParamInterface<std::string> {};

// The window goes, the window thread requests the stop as it sees it go, and only then, before
// acknowledging the stop, the program raises a critical error: there is no window left to show
// its box in, so its text goes to stderr and the process ends at once with the critical error's
// exit code.
TEST_P(LateCriticalError, AfterTheWindowHasGoneEndsTheProcessAtOnce) {
  start("late_critical");
  if (GetParam() == "CloseButton") {
    x_.send_close(window_);
  } else {
    x_.destroy(window_);
  }
  EXPECT_EQ(program_->wait_for_exit(patience), 0);
  EXPECT_EQ(program_->error_output(), "Critical Error #4: Out of memory\n");
}

INSTANTIATE_TEST_SUITE_P(Window, LateCriticalError,
                         ::testing::Values("CloseButton", "DestroyedWindow"),
                         [](const auto& info) { return info.param; });

struct BoxCase {
  const char* name;
  // xdotool arguments; "click Yes" or "click No" for the mouse, "close" for the close button
  const char* answer;
  bool continues;
};
// Test listings name the case, not its bytes.
void PrintTo(const BoxCase& c, std::ostream* out) {
  *out << c.name;
}

class ErrorBox : public WindowProgram, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ErrorBox, IsAnsweredByKeysAndMouse) {
  start("error", " Unhandled Error #5 ");
  const int title_row = wait_for_text(" Unhandled Error #5 ");
  ASSERT_GT(title_row, 0) << "no box";
  EXPECT_GT(wait_for_text("Illegal function call"), title_row);
  EXPECT_GT(wait_for_text("Continue?"), title_row);
  const std::string answer = GetParam().answer;
  if (answer == "close") {
    x_.send_close(window_);
  } else if (starts_with(answer, "click ")) {
    const std::string label = "[ " + answer.substr(6) + " ]";
    const int row = wait_for_text(label);
    ASSERT_GT(row, 0);
    const auto picture = x_.capture_frame(window_);
    ASSERT_TRUE(picture);
    const int column = static_cast<int>(picture_row(*picture, row).find(label)) + 2;
    ASSERT_TRUE(xdotool("mousemove --window " + std::to_string(window_) + " " +
                        std::to_string(column * 8 + 4) + " " + std::to_string(row * 16 - 8) +
                        " click 1"));
  } else {
    ASSERT_TRUE(xdotool("key " + answer));
  }
  if (GetParam().continues) {
    EXPECT_TRUE(program_->wait_for_line([](auto& l) { return l == "continued"; }, patience));
    EXPECT_EQ(wait_for_page(expected_test_page()), "") << "the box is not gone";
  } else {
    EXPECT_EQ(program_->wait_for_exit(patience), 0);
    EXPECT_EQ(program_->error_output(), "") << "a critical error ends with exit code 0 too";
    EXPECT_TRUE(reported("continued").empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Window, ErrorBox,
                         ::testing::Values(BoxCase{"KeyY", "y", true}, BoxCase{"KeyN", "n", false},
                                           BoxCase{"Enter", "Return", true},
                                           BoxCase{"Escape", "Escape", false},
                                           BoxCase{"ClickYes", "click Yes", true},
                                           BoxCase{"ClickNo", "click No", false},
                                           BoxCase{"CtrlScrollLock", "ctrl+Scroll_Lock", false},
                                           BoxCase{"CloseButton", "close", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowProgram, EndProgramShowsItsMessageAndEndsAtAKey) {
  start("end", "Press any key to continue");
  EXPECT_EQ(wait_for_text("Press any key to continue"), 25);
  ASSERT_TRUE(xdotool("key space"));
  EXPECT_EQ(program_->wait_for_exit(patience), 0);
}

struct OutOfMemoryCase {
  const char* name;
  const char* scenario;
  int allocation;  // the number in the box's title
  bool exhausts;   // memory really runs out, at a key typed once the test page is shown
};
// Test listings name the case, not its bytes.
void PrintTo(const OutOfMemoryCase& c, std::ostream* out) {
  *out << c.name;
}

class OutOfMemory : public WindowProgram, public ::testing::WithParamInterface<OutOfMemoryCase> {};

// With no memory left, nothing on the way from the failed allocation to the box may ask for any.
TEST_P(OutOfMemory, ShowsACriticalBoxWithOneButtonThenEndsWithExitCodeZero) {
#if defined(__SANITIZE_THREAD__)
  // ThreadSanitizer's allocator ends the process when the address space runs out.
  if (GetParam().exhausts) GTEST_SKIP() << "no failing allocation under ThreadSanitizer";
#endif
  const std::string title = " Critical Error #" + std::to_string(GetParam().allocation) + " ";
  if (GetParam().exhausts) {
    start(GetParam().scenario);
    ASSERT_TRUE(xdotool("key a"));
  } else {
    start(GetParam().scenario, title);
  }
  const int title_row = wait_for_text(title);
  ASSERT_GT(title_row, 0) << "no box";
  const int row = wait_for_text("Out of memory");
  EXPECT_GT(row, title_row);
  const int button_row = wait_for_text("[ OK ]");
  EXPECT_GT(button_row, row);
  const auto picture = x_.capture_frame(window_);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture_row(*picture, button_row).find("[ No ]"), std::string::npos) << "one button";
  ASSERT_TRUE(xdotool("key Return"));
  EXPECT_EQ(program_->wait_for_exit(patience), 0);
  EXPECT_EQ(program_->error_output(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Window, OutOfMemory,
    ::testing::Values(OutOfMemoryCase{"FrameBuffer", "out_of_memory", 4, false},
                      OutOfMemoryCase{"AllocationInAStep", "bad_alloc", 6, false},
                      OutOfMemoryCase{"NoMemoryLeftInAStep", "exhausted_memory", 6, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct LostDisplayCase {
  const char* name;
  const char* scenario;
  int keys;              // typed all at once just before the display goes
  bool only_the_window;  // xkill: the server ends only the connection of the window's client
};
// Test listings name the case, not its bytes.
void PrintTo(const LostDisplayCase& c, std::ostream* out) {
  *out << c.name;
}

class LostDisplay : public ::testing::TestWithParam<LostDisplayCase> {};

// The X server goes away under the program, or ends the connection its window was made on:
// each time the same exit code and message, and nothing runs on under a sanitizer to be
// reported.
TEST_P(LostDisplay, EndsTheProgramAtOnceWithExitCodeOne) {
  for (int run = 1; run <= 3; ++run) {
    PrivateDisplay display;
    ASSERT_FALSE(display.name().empty()) << "no private display";
    ProgramProcess program({WINDOW_TEST_PROGRAM, GetParam().scenario},
                           {"DISPLAY=" + display.name()});
    {
      // The test's own connection ends before the display does.
      XTestDisplay x(display.name().c_str());
      const std::optional<Window> window = x.wait_for_window("Untitled", patience);
      ASSERT_TRUE(window) << "run " << run;
      // Drawn pixels mean the window thread has both its connections and runs its event loop.
      ASSERT_GT(wait_for_text_in(x, *window, "Hello, window!"), 0)
          << "run " << run << ": nothing drawn";
      x.tap_key(XK_a, GetParam().keys);
      if (GetParam().only_the_window) {
        x.kill_client(*window);
        EXPECT_EQ(program.wait_for_exit(patience), 1) << "run " << run;
      }
    }
    display.end();
    EXPECT_EQ(program.wait_for_exit(patience), 1) << "run " << run;
    EXPECT_EQ(program.error_output(), "The console window lost its display\n") << "run " << run;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Window, LostDisplay,
    ::testing::Values(LostDisplayCase{"AtAPage", "wait", 0, false},
                      LostDisplayCase{"InPresentFrame", "present", 0, false},
                      LostDisplayCase{"InAKeyFlood", "echo", 4000, false},
                      LostDisplayCase{"WindowsConnectionEndedAtAPage", "wait", 0, true},
                      LostDisplayCase{"WindowsConnectionEndedInPresentFrame", "present", 0, true},
                      LostDisplayCase{"WindowsConnectionEndedInAKeyFlood", "echo", 4000, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct FullScreenCase {
  const char* name;
  int keys;  // typed all at once just before the window goes
};
// Test listings name the case, not its bytes.
void PrintTo(const FullScreenCase& c, std::ostream* out) {
  *out << c.name;
}

class DestroyedInFullScreen : public ::testing::TestWithParam<FullScreenCase> {};

// Without a window manager the window covers the screen itself. Destroyed so by another program,
// it has requests in flight that fail (a buffer swap's upload of a frame this large above all):
// each time still the ordinary end, with nothing to say.
TEST_P(DestroyedInFullScreen, EndsTheProgramWithExitCodeZeroEveryTime) {
  constexpr int width = 1920, height = 1080;
  PrivateDisplay display((std::to_string(width) + "x" + std::to_string(height) + "x24").c_str());
  ASSERT_FALSE(display.name().empty()) << "no private display";
  XTestDisplay x(display.name().c_str());
  for (int run = 1; run <= 20; ++run) {
    ProgramProcess program({WINDOW_TEST_PROGRAM, "echo"}, {"DISPLAY=" + display.name()});
    const std::optional<Window> window = x.wait_for_window("Untitled", patience);
    ASSERT_TRUE(window) << "run " << run;
    ASSERT_GT(wait_for_text_in(x, *window, "Hello, window!"), 0) << "run " << run;
    x.hold_keys({XK_Alt_L, XK_Return});
    x.release_keys({XK_Alt_L, XK_Return});
    ASSERT_TRUE(wait_for_size_in(x, *window, width, height)) << "run " << run;
    x.tap_key(XK_a, GetParam().keys);
    x.destroy(*window);
    EXPECT_EQ(program.wait_for_exit(patience), 0) << "run " << run;
    EXPECT_EQ(program.error_output(), "") << "run " << run;
  }
}

INSTANTIATE_TEST_SUITE_P(Window, DestroyedInFullScreen,
                         ::testing::Values(FullScreenCase{"AtAPage", 0},
                                           FullScreenCase{"InAKeyFlood", 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A window manager takes a window on when it first asks to be shown, and some never read its
// size hints again.
TEST(WindowManagerView, TheFixedSizeIsInTheHintsTheWindowFirstAsksToBeShownWith) {
  XTestDisplay window_manager;
  window_manager.manage_windows();
  ProgramProcess program({WINDOW_TEST_PROGRAM, "echo"});
  const std::optional<XSizeHints> hints = window_manager.grant_map_request(patience);
  ASSERT_TRUE(hints) << "the window never asked to be shown";
  EXPECT_EQ(hints->flags & (PMinSize | PMaxSize), PMinSize | PMaxSize);
  EXPECT_EQ(hints->min_width, 640);
  EXPECT_EQ(hints->max_width, 640);
  EXPECT_EQ(hints->min_height, 400);
  EXPECT_EQ(hints->max_height, 400);
}

TEST(WindowProgramWithoutDisplay, EndsWithExitCodeOne) {
  for (const char* display : {"DISPLAY=", "DISPLAY=:987654"}) {
    ProgramProcess program({WINDOW_TEST_PROGRAM, "echo"}, {display});
    EXPECT_EQ(program.wait_for_exit(patience), 1) << display;
    EXPECT_NE(program.error_output().find("cannot be opened"), std::string::npos)
        << program.error_output();
  }
}

}  // namespace
}  // namespace console::testing
