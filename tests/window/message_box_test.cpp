#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "console/render/message_box_layout.h"
#include "console/window/message_box_channel.h"

namespace console {
namespace {

std::string box_row(const MessageBoxCells& box, int row) {
  std::string text;
  for (int c = 0; c < box.columns; ++c) text += static_cast<char>(box.cells[row][c].character);
  return text;
}

TEST(MessageBoxLayout, FramesTheTitleTextAndButtons) {
  MessageBoxCells box;
  lay_out_message_box("Unhandled Error #5",
                      "Line: 12 (in main module)\nIllegal function call\nContinue?",
                      BoxButtons::yes_no, box);
  EXPECT_EQ(box.rows, 9);
  EXPECT_NE(box_row(box, 0).find(" Unhandled Error #5 "), std::string::npos);
  EXPECT_EQ(box.cells[0][0].character, 201);
  EXPECT_EQ(box.cells[box.rows - 1][box.columns - 1].character, 188);
  EXPECT_NE(box_row(box, 2).find("Line: 12 (in main module)"), std::string::npos);
  EXPECT_NE(box_row(box, 4).find("Continue?"), std::string::npos);
  EXPECT_NE(box_row(box, 7).find("[ Yes ]"), std::string::npos);
  EXPECT_NE(box_row(box, 7).find("[ No ]"), std::string::npos);
  EXPECT_EQ(box.top, (screen_rows - box.rows) / 2);
  EXPECT_EQ(box.left, (screen_columns - box.columns) / 2);

  const int yes_column = box.left + static_cast<int>(box_row(box, 7).find("Yes"));
  const int no_column = box.left + static_cast<int>(box_row(box, 7).find("No"));
  EXPECT_EQ(box.button_at(box.top + 7, yes_column), BoxAnswer::yes);
  EXPECT_EQ(box.button_at(box.top + 7, no_column), BoxAnswer::no);
  EXPECT_EQ(box.button_at(box.top + 6, no_column), BoxAnswer::none);
  EXPECT_EQ(box.button_at(box.top + 7, box.left + 1), BoxAnswer::none);
}

TEST(MessageBoxLayout, WrapsLongLinesAndKeepsWithinTheScreen) {
  MessageBoxCells box;
  const std::string text(200, 'x');
  lay_out_message_box("Critical Error", text.c_str(), BoxButtons::ok, box);
  EXPECT_EQ(box.columns, box_max_columns);
  EXPECT_GE(box.left, 0);
  EXPECT_EQ(box.rows, 6 + 3);  // 200 characters over three rows of at most 72
  EXPECT_NE(box_row(box, box.rows - 2).find("[ OK ]"), std::string::npos);
  EXPECT_EQ(box.button_count, 1);
}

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
    const KeyMeaning key{Kind::queued, std::string(1, static_cast<char>(c.code)), c.code};
    EXPECT_EQ(box_answer_for_key(key, BoxButtons::yes_no), c.yes_no) << c.code;
    EXPECT_EQ(box_answer_for_key(key, BoxButtons::ok), c.ok) << c.code;
  }
}

TEST(MessageBoxChannel, TheAskingThreadGetsTheWindowsAnswer) {
  for (const BoxAnswer answer : {BoxAnswer::yes, BoxAnswer::no}) {
    MessageBoxChannel channel;
    const std::uint64_t before = channel.generation();
    std::thread window([&] {
      MessageBoxCells box;
      while (!channel.open_box(box)) std::this_thread::yield();
      channel.answer(answer);
    });
    EXPECT_EQ(channel.ask("T", "text", [] { return false; }), answer == BoxAnswer::yes);
    window.join();
    MessageBoxCells box;
    EXPECT_FALSE(channel.open_box(box));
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
  EXPECT_FALSE(channel.ask("T", "text", [&] { return stopping.load(); }));
  window.join();
}

TEST(CriticalBox, ShowsTheFirstErrorRaised) {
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
