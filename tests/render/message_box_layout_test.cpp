// The message box laid out in the console's glyphs: its frame, text, buttons and place.

#include "console/render/message_box_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "tests/render/message_box_text.h"

namespace console {
namespace {

using testing::box_row;

// A run-time error's box: three lines of text and the buttons Yes and No.
void lay_out_error_box(MessageBoxCells& box) {
  lay_out_message_box("Unhandled Error #5",
                      "Line: 12 (in main module)\nIllegal function call\nContinue?",
                      BoxButtons::yes_no, box);
}

TEST(MessageBoxLayout, FramesTheTitleTextAndButtons) {
  MessageBoxCells box;
  lay_out_error_box(box);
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
}

struct ClickCase {
  const char* where;
  int row;  // of the screen, from 0
  int column;
  BoxAnswer answer;
};

// A button is its label with its brackets, as drawn; a click anywhere else presses nothing.
TEST(MessageBoxLayout, AButtonTakesClicksFromItsFirstColumnToItsLastAndNoFurther) {
  MessageBoxCells box;
  lay_out_error_box(box);
  const int button_row = box.rows - 2;
  const std::string drawn = box_row(box, button_row);
  // The screen columns of a button's first and last cell, as drawn.
  const auto columns_of = [&](std::string_view button) {
    const std::size_t at = drawn.find(button);
    EXPECT_NE(at, std::string::npos) << button;
    const int first = box.left + static_cast<int>(at);
    return std::pair{first, first + static_cast<int>(button.size()) - 1};
  };
  const auto [yes_first, yes_last] = columns_of("[ Yes ]");
  const auto [no_first, no_last] = columns_of("[ No ]");
  const int row = box.top + button_row;
  const ClickCase cases[] = {
      {"Yes, first column", row, yes_first, BoxAnswer::yes},
      {"Yes, last column", row, yes_last, BoxAnswer::yes},
      {"left of Yes", row, yes_first - 1, BoxAnswer::none},
      {"right of Yes", row, yes_last + 1, BoxAnswer::none},
      {"No, first column", row, no_first, BoxAnswer::no},
      {"No, last column", row, no_last, BoxAnswer::no},
      {"left of No", row, no_first - 1, BoxAnswer::none},
      {"right of No", row, no_last + 1, BoxAnswer::none},
      {"above Yes", row - 1, yes_first, BoxAnswer::none},
      {"above No", row - 1, no_last, BoxAnswer::none},
      {"below Yes", row + 1, yes_last, BoxAnswer::none},
      {"below No", row + 1, no_first, BoxAnswer::none},
      {"inside the frame, on the buttons' row", row, box.left + 1, BoxAnswer::none},
  };
  for (const ClickCase& c : cases) {
    EXPECT_EQ(box.button_at(c.row, c.column), c.answer) << c.where;
  }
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

// Rows beyond the box's limit are left out: the box stays whole on the screen.
TEST(MessageBoxLayout, TextLongerThanTheScreenStopsAtTheBoxsRowLimit) {
  std::string text = "line 1";
  for (int line = 2; line <= 30; ++line) text += "\nline " + std::to_string(line);
  MessageBoxCells box;
  lay_out_message_box("Critical Error", text.c_str(), BoxButtons::ok, box);
  EXPECT_EQ(box.rows, box_max_rows);
  EXPECT_GE(box.top, 0);
  EXPECT_LE(box.top + box.rows, screen_rows);
  const int last_text_row = box.rows - 5;  // then two blank rows, the buttons and the frame
  for (int row = 2; row <= last_text_row; ++row) {
    EXPECT_NE(box_row(box, row).find("line " + std::to_string(row - 1) + " "), std::string::npos)
        << "row " << row;
  }
  EXPECT_EQ(box_row(box, last_text_row + 1).find("line"), std::string::npos);
  EXPECT_NE(box_row(box, box.rows - 2).find("[ OK ]"), std::string::npos);
  EXPECT_EQ(box.cells[box.rows - 1][0].character, 200);
}

}  // namespace
}  // namespace console
