// Both key queues at and past their limits.

#include "console/core/key_queues.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(KeyCodes, SilentAndExtendedKeysNeverLookLikeTypedCharacters) {
  const auto typed = [](int code) {
    return code == 8 || code == 13 || code == 32 || (code >= 65 && code <= 90) ||
           (code >= 97 && code <= 122);
  };
  for (SilentKey key : {SilentKey::num_lock, SilentKey::caps_lock, SilentKey::scroll_lock,
                        SilentKey::left_shift, SilentKey::right_shift, SilentKey::left_ctrl,
                        SilentKey::right_ctrl, SilentKey::left_alt, SilentKey::right_alt}) {
    EXPECT_FALSE(typed(silent_key_code(key)));
    EXPECT_FALSE(typed(-silent_key_code(key)));
  }
  for (int scan : {59, 68, 71, 72, 73, 75, 77, 79, 80, 81, 82, 83, 133, 134}) {
    EXPECT_FALSE(typed(extended_key_code(static_cast<ScanCode>(scan))));
  }
}

TEST(KeyQueues, ASilentKeyQueuesNoText) {
  KeyQueues keys;
  keys.push_press("", silent_key_code(SilentKey::left_shift));
  EXPECT_EQ(keys.text_count(), 0u);
  EXPECT_EQ(keys.pop_code(), 100304);
}

}  // namespace
}  // namespace console
