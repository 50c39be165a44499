// The message box laid out in the console's glyphs: its frame, text, buttons and place.

#include "console/render/message_box_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/render/message_box_text.h"

namespace console {
namespace {

using testing::box_row;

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

}  // namespace
}  // namespace console
