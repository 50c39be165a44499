#pragma once
// A message box drawn in the console's own glyphs: a framed block of cells with the title in its
// top border, the text, and a row of buttons. Laid out without allocating, so the box of a
// critical error can be shown when memory has run out.

#include "console/core/text_page.h"

namespace console {

enum class BoxButtons { yes_no, ok };
enum class BoxAnswer { none, yes, no };

inline constexpr int box_max_columns = screen_columns - 2;
inline constexpr int box_max_rows = screen_rows - 2;

struct BoxButton {
  BoxAnswer answer;
  int row;  // cells from the box's top-left corner
  int column;
  int width;
};

struct MessageBoxCells {
  int top = 0;  // cells from the screen's top-left corner
  int left = 0;
  int rows = 0;
  int columns = 0;
  Cell cells[box_max_rows][box_max_columns];
  int button_count = 0;
  BoxButton buttons[2];

  // The button at a cell of the screen (rows and columns from 0), or none.
  BoxAnswer button_at(int screen_row, int screen_column) const;
};

// Lines of `text` break at '\n' and wrap at the box's width; rows beyond the box's height are
// left out. The box is centred on the screen.
void lay_out_message_box(const char* title, const char* text, BoxButtons buttons,
                         MessageBoxCells& box);

}  // namespace console
