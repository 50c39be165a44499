// Both key queues at and past their limits.

#include "console/core/key_queues.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "console/core/key_codes.h"

namespace console {
namespace {

TEST(KeyTextQueue, HoldsFifteenAndDropsTheKeyThatArrivesWhenFull) {
  KeyQueues keys;
  for (char c = 'a'; c < 'a' + 17; ++c) keys.push_text(std::string(1, c));
  EXPECT_EQ(keys.text_count(), 15u);
  for (char c = 'a'; c < 'a' + 15; ++c) EXPECT_EQ(keys.pop_text(), std::string(1, c));
  EXPECT_EQ(keys.pop_text(), "") << "p and q were dropped";
}

TEST(KeyTextQueue, ExtendedKeyIsAZeroByteAndItsScanCode) {
  KeyQueues keys;
  keys.push_press(extended_key_text(ScanCode::up), extended_key_code(ScanCode::up));
  const std::string text = keys.pop_text();
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0], '\0');
  EXPECT_EQ(text[1], 72);
  EXPECT_EQ(keys.pop_code(), 72 * 256);
}

TEST(KeyCodeQueue, Holds8191AndDropsTheOldestWhenFull) {
  KeyQueues keys;
  for (int code = 1; code <= 8191 + 2; ++code) keys.push_code(code);
  EXPECT_EQ(keys.code_count(), 8191u);
  EXPECT_EQ(keys.pop_code(), 3) << "1 and 2 were dropped";
  for (int code = 4; code <= 8193; ++code) ASSERT_EQ(keys.pop_code(), code);
  EXPECT_EQ(keys.pop_code(), 0);
}

TEST(KeyQueues, ASilentKeyQueuesNoText) {
  KeyQueues keys;
  keys.push_press("", silent_key_code(SilentKey::left_shift));
  EXPECT_EQ(keys.text_count(), 0u);
  EXPECT_EQ(keys.pop_code(), 100304);
}

// The waits are far longer than any machine takes to hand a key over, so that a wait ended by
// its timeout cannot pass for one ended by the key.
TEST(KeyQueues, AKeyOrAnInterruptFromAnotherThreadEndsAWaitAtOnce) {
  using namespace std::chrono_literals;
  for (const bool by_interrupt : {false, true}) {
    KeyQueues keys;
    std::thread other([&keys, by_interrupt] {
      std::this_thread::sleep_for(50ms);
      if (by_interrupt) {
        keys.interrupt();
      } else {
        keys.push_press("k", 'k');
      }
    });
    const auto start = std::chrono::steady_clock::now();
    keys.wait_for_key(60s);
    const auto waited = std::chrono::steady_clock::now() - start;
    other.join();
    EXPECT_LT(waited, 30s) << (by_interrupt ? "interrupt" : "key");
  }
}

// Were the interrupt kept, every later poll would return at once and every page that waits for
// a key would spin. Only a lower bound is asserted: a wait may always last longer.
TEST(KeyQueues, AnInterruptEndsOneWaitAndTheNextWaitsItsWholeTime) {
  using namespace std::chrono_literals;
  KeyQueues keys;
  keys.interrupt();
  keys.wait_for_key(60s);
  const auto start = std::chrono::steady_clock::now();
  keys.wait_for_key(20ms);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 20ms);
}

}  // namespace
}  // namespace console
