/*
 * Tests three things: which keys answer a message box, the channel through which an asking thread
 * waits for the window thread's answer, and the critical box that keeps the first error raised.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "console/window/message_box_channel.h"
#include "tests/render/message_box_text.h"

namespace console {
namespace {

using testing::box_row;

TEST(MessageBoxAnswers, KeysAnswerAsTheButtonsSay) {
  using Kind = KeyMeaning::Kind;
  struct Case {
    std::int32_t code;
    BoxAnswer yes_no;
    BoxAnswer ok;
  } cases[] = {
      {'y', BoxAnswer::yes, BoxAnswer::none},  {'Y', BoxAnswer::yes, BoxAnswer::none},
      {'n', BoxAnswer::no, BoxAnswer::none},   {'N', BoxAnswer::no, BoxAnswer::none},
      {13, BoxAnswer::yes, BoxAnswer::yes},    {27, BoxAnswer::no, BoxAnswer::yes},
      {'x', BoxAnswer::none, BoxAnswer::none},
  };
  for (const Case& c : cases) {
    // Each code is queued as one byte of text with the same code. With only OK, Enter and Escape
    // both answer yes.
    const KeyMeaning key{Kind::queued, std::string(1, static_cast<char>(c.code)), c.code};
    EXPECT_EQ(box_answer_for_key(key, BoxButtons::yes_no), c.yes_no) << c.code;
    EXPECT_EQ(box_answer_for_key(key, BoxButtons::ok), c.ok) << c.code;
  }
}

TEST(MessageBoxChannel, TheAskingThreadGetsTheWindowsAnswer) {
  for (const BoxAnswer answer : {BoxAnswer::yes, BoxAnswer::no}) {
    MessageBoxChannel channel;
    const std::uint64_t before = channel.generation();
    // Plays the window thread: it waits until ask has opened a box, then answers it.
    std::thread window([&] {
      MessageBoxCells box;
      while (!channel.open_box(box)) std::this_thread::yield();
      channel.answer(answer);
    });
    // ask returns true only for yes. Its last argument tells it to stop waiting, and here it never
    // does.
    EXPECT_EQ(channel.ask("T", "text", [] { return false; }), answer == BoxAnswer::yes);
    window.join();
    MessageBoxCells box;
    EXPECT_FALSE(channel.open_box(box));
    // One ask moves the generation on by two and leaves no box open.
    EXPECT_EQ(channel.generation(), before + 2);
  }
}

TEST(MessageBoxChannel, AStopEndsTheWaitWithNo) {
  MessageBoxChannel channel;
  std::atomic<bool> stopping{false};
  std::thread window([&] {
    MessageBoxCells box;
    while (!channel.open_box(box)) std::this_thread::yield();
    stopping.store(true);
  });
  // The stop comes only after the box is open, so ask is already waiting when it sees it, and it
  // returns no.
  EXPECT_FALSE(channel.ask("T", "text", [&] { return stopping.load(); }));
  window.join();
}

TEST(CriticalBox, ShowsTheFirstErrorRaised) {
  // The second raise does not replace the first.
  critical_box::raise("Critical Error #4", "Out of memory");
  critical_box::raise("Critical Error", "Division by zero");
  ASSERT_TRUE(critical_box::raised());
  MessageBoxCells box;
  critical_box::lay_out(box);
  EXPECT_NE(box_row(box, 0).find("Critical Error #4"), std::string::npos);
  EXPECT_NE(box_row(box, 2).find("Out of memory"), std::string::npos);
  EXPECT_EQ(box.button_count, 1);
}

}  // namespace
}  // namespace console
