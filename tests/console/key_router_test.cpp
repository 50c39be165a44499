// Where a pressed key goes: the stop, the display mode, the pause, an open box or the queues.

#include "console/core/key_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/core/key_codes.h"
#include "recording_platform.h"

namespace console {
namespace {

using Kind = KeyMeaning::Kind;

const KeyMeaning letter_a{Kind::queued, "a", 'a'};
const KeyMeaning left_shift{Kind::queued, "", silent_key_code(SilentKey::left_shift)};
const KeyMeaning pause_key{Kind::pause, "", 0};
const KeyMeaning alt_enter{Kind::toggle_display, "", 0};

// A console and its key router, with what the router's display and box actions saw.
struct RoutedConsole : testing::ConsoleFixture {
  int toggles = 0;
  bool box_open = false;
  std::vector<KeyMeaning> box_keys;
  ConsoleControl control{con};
  KeyRouter router{control,
                   {[this] { ++toggles; },
                    [this](const KeyMeaning& k) {
                      if (box_open) box_keys.push_back(k);
                      return box_open;
                    }}};

  void tap(unsigned key, const KeyMeaning& meaning) {
    router.press(key, meaning);
    router.release(key);
  }
  // Pressed, repeated nine times (a third of a second past the repeat delay), released.
  void hold(unsigned key, const KeyMeaning& meaning) {
    for (int press = 0; press < 10; ++press) router.press(key, meaning);
    router.release(key);
  }
  std::vector<std::int32_t> codes() {
    std::vector<std::int32_t> all;
    while (std::int32_t c = con.read_key_code()) all.push_back(c);
    return all;
  }
  std::vector<std::string> texts() {
    std::vector<std::string> all;
    for (std::string t = con.read_key_text(); !t.empty(); t = con.read_key_text()) {
      all.push_back(t);
    }
    return all;
  }
};

struct RouterFixture : ::testing::Test, RoutedConsole {};

// The console's own keys that act once a press, each with what it has done after one press and
// after two.
struct OwnKey {
  const char* name;
  unsigned key;
  KeyMeaning meaning;
  std::string (*effect)(const RoutedConsole&);
  const char* after_one_press;
  const char* after_two_presses;
};

const OwnKey own_keys[] = {
    {"Pause", 127, pause_key,
     [](const RoutedConsole& r) { return std::string{r.control.paused() ? "paused" : "running"}; },
     "paused", "running"},
    {"Alt+Enter", 36, alt_enter,
     [](const RoutedConsole& r) { return "display mode " + std::to_string(r.toggles); },
     "display mode 1", "display mode 2"},
};

TEST_F(RouterFixture, AReleaseUndoesItsOwnPressWhateverTheModifiersDoMeanwhile) {
  router.press(38, letter_a);
  router.press(50, left_shift);
  router.release(38);  // the window would now call the key "A"
  router.release(50);
  EXPECT_EQ(codes(), (std::vector<std::int32_t>{'a', 100304, -'a', -100304}));
  EXPECT_EQ(texts(), (std::vector<std::string>{"a"}));
}

TEST_F(RouterFixture, AltEnterSwitchesTheDisplayAndReachesNeitherQueue) {
  tap(36, alt_enter);
  EXPECT_EQ(toggles, 1);
  EXPECT_TRUE(codes().empty());
  EXPECT_TRUE(texts().empty());
}

TEST_F(RouterFixture, TheKeyPressAfterPauseEndsItAndNeitherQueueGetsIt) {
  tap(127, pause_key);
  EXPECT_TRUE(control.paused());
  tap(50, left_shift);
  EXPECT_FALSE(control.paused()) << "a modifier alone ends it too";
  tap(56, {Kind::queued, "b", 'b'});
  EXPECT_EQ(codes(), (std::vector<std::int32_t>{'b', -'b'}));
  EXPECT_EQ(texts(), (std::vector<std::string>{"b"}));
}

// A held key repeats as presses with no release between them.
TEST(KeyRouter, HeldOwnKeysActOncePerPress) {
  for (const OwnKey& k : own_keys) {
    SCOPED_TRACE(k.name);
    RoutedConsole r;
    r.hold(k.key, k.meaning);
    EXPECT_EQ(k.effect(r), k.after_one_press) << "a repeat acted";
    r.hold(k.key, k.meaning);
    EXPECT_EQ(k.effect(r), k.after_two_presses) << "the second press acts";
    EXPECT_TRUE(r.codes().empty());
  }
}

TEST_F(RouterFixture, AHeldOrdinaryKeyRepeatsAsTypedKeysAndGoesUpOnce) {
  router.press(38, letter_a);
  router.press(38, letter_a);
  router.press(38, letter_a);
  router.release(38);
  EXPECT_EQ(codes(), (std::vector<std::int32_t>{'a', 'a', 'a', -'a'}));
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "a", "a"}));
}

TEST_F(RouterFixture, AKeyThatWentUpElsewhereActsAgainAtItsNextPress) {
  router.press(127, pause_key);
  router.press(38, letter_a);  // ends the pause
  router.release_all();        // the keyboard turned to another window; Pause went up there
  EXPECT_TRUE(codes().empty()) << "the key that ended the pause queued nothing";
  router.press(127, pause_key);
  EXPECT_TRUE(control.paused());
}

// 0 and 255 are the first and the last slot the router keeps: a key in a slot that the release
// passed over would stay down for good.
TEST(KeyRouter, ReleaseAllLetsTheKeyInEverySlotGo) {
  for (const unsigned key : {0u, 38u, 255u}) {
    SCOPED_TRACE(::testing::Message() << "key " << key);
    RoutedConsole letter;
    letter.router.press(key, letter_a);
    letter.router.release_all();
    EXPECT_EQ(letter.codes(), (std::vector<std::int32_t>{'a', -'a'}));
    for (const OwnKey& k : own_keys) {
      RoutedConsole r;
      r.router.press(key, k.meaning);
      r.router.release_all();
      r.router.press(key, k.meaning);
      EXPECT_EQ(k.effect(r), k.after_two_presses) << k.name << ": its next press acts";
    }
  }
}

TEST_F(RouterFixture, AnOpenBoxTakesTheKeysInsteadOfTheQueues) {
  box_open = true;
  tap(29, {Kind::queued, "y", 'y'});
  EXPECT_EQ(box_keys.size(), 1u);
  EXPECT_TRUE(codes().empty());
}

// A key held down repeats its press. A repeat that goes nowhere leaves the key holding no code:
// it comes up without a release code, although its first press queued one.
TEST_F(RouterFixture, AKeyWhosePressEndedAPauseQueuesNoReleaseCode) {
  router.press(38, letter_a);
  tap(127, pause_key);
  router.press(38, letter_a);  // the repeat ends the pause
  EXPECT_FALSE(control.paused());
  router.release(38);
  EXPECT_EQ(codes(), (std::vector<std::int32_t>{'a'}));
  EXPECT_EQ(texts(), (std::vector<std::string>{"a"}));
}

TEST_F(RouterFixture, AKeyWhosePressAnOpenBoxTookQueuesNoReleaseCode) {
  const KeyMeaning letter_y{Kind::queued, "y", 'y'};
  router.press(29, letter_y);
  box_open = true;
  router.press(29, letter_y);  // the repeat goes to the box
  router.release(29);
  EXPECT_EQ(box_keys.size(), 1u);
  EXPECT_EQ(codes(), (std::vector<std::int32_t>{'y'}));
  EXPECT_EQ(texts(), (std::vector<std::string>{"y"}));
}

}  // namespace
}  // namespace console
